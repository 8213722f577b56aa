/*
 * Checks level labels, points scales, drain, start levels and both parameter builders. Most cases
 * parse a short text holding just the keys they need, so missing keys are tested along with
 * present ones. The adventure builder is run on the full adventure text instead.
 */
#include "game/rules/levels.h"

#include <gtest/gtest.h>

#include "config/texts.h"
#include "config/transfer.h"

namespace quelt::game {
namespace {

using config::parsed;

// Level 12 is 3-3 because the first stage ends at level 4 and the third begins at level 10.
TEST(Levels, LabelsNameTheAdventuresStagesAndTheEndlessLevels) {
  EXPECT_EQ(lev_txt(Mode::adventure, 12), "3-3");
  EXPECT_EQ(lev_txt(Mode::endless, 81), "81");
}

// The scale depends on stage plus level in stage, not on the overall number: 4-7 and 10-1 both
// have n = 10 and share 600 + 25 x 7 = 775, though 36 levels lie between them.
TEST(Levels, PointsScaleGrowsWithStageAndLevelInStage) {
  EXPECT_EQ(adventure_next_lev(2), 500);   // 1-2
  EXPECT_EQ(adventure_next_lev(5), 500);   // 2-1
  EXPECT_EQ(adventure_next_lev(4), 625);   // 1-4
  EXPECT_EQ(adventure_next_lev(22), 775);  // 4-7
  EXPECT_EQ(adventure_next_lev(58), 775);  // 10-1
  EXPECT_EQ(adventure_next_lev(64), 925);  // 10-7
  // The endless scale follows the level just won.
  EXPECT_EQ(next_lev_after(1), 400);
  EXPECT_EQ(next_lev_after(3), 600);
  EXPECT_EQ(next_lev_after(4), 625);
}

// The keys go by stage and level in stage, so overall level 12 reads level_tick_3_3 and drains
// 0.033 x 2.
TEST(Levels, DrainIsTheSpeedFactorTimesTheBaseTick) {
  const auto t = parsed("level_tick_1_1=1.05|level_tick_3_3=2");
  EXPECT_DOUBLE_EQ(tick(t, 1), 0.03465);
  EXPECT_DOUBLE_EQ(tick(t, 12), 0.066);
  EXPECT_DOUBLE_EQ(tick(t, 2), 0.033) << "a missing key drains at the base rate";
}

TEST(Levels, StartLevelsAreWholeLevelsOfTheGame) {
  struct Case {
    const char* text;
    int endless;
  };
  // The cases cover a missing key, values below 1, text that is no number, the upper cap and a
  // fraction cut down to its whole part.
  const Case cases[] = {{"", 1},
                        {"start_level=0", 1},
                        {"start_level=-1", 1},
                        {"start_level=abc", 1},
                        {"start_level=1e9", kMaxEndlessStart},
                        {"start_level=7.8", 7},
                        {"start_level=81", 81}};
  for (const Case& c : cases) EXPECT_EQ(endless_start_level(parsed(c.text)), c.endless) << c.text;

  // The text's level counts only when the saved level is 1; it is then held to 1 to 64 at both
  // ends.
  EXPECT_EQ(adventure_start_level(parsed("start_level=64"), 1), 64);
  EXPECT_EQ(adventure_start_level(parsed("start_level=64"), 12), 12) << "a continued game keeps its level";
  EXPECT_EQ(adventure_start_level(parsed("start_level=1e9"), 1), 64);
  EXPECT_EQ(adventure_start_level(parsed("start_level=-4"), 1), 1);
  EXPECT_EQ(adventure_start_level(parsed(""), 1), 1);
}

TEST(Levels, AdventureParamsFromTheShippedText) {
  config::TuningTable t;
  config::parse_data(config::transfer_string(config::adventure_text()), t);
  // Two carried bombs are passed in on purpose: a new game must drop them, while the time of 96
  // goes through unchanged.
  const LevelParams first = adventure_params(t, 1, true, 96, 2, 0);
  EXPECT_EQ(first.next_lev, 300);
  EXPECT_TRUE(first.all_bombs);
  EXPECT_EQ(first.carried_bombs, 0);
  EXPECT_EQ(first.time, 96);
  EXPECT_EQ(first.rainbow_lev, 5);

  // On a level that is not a new game's first, time, carried bombs and webs must all arrive as
  // given.
  const LevelParams resumed = adventure_params(t, 12, false, 57, 1, 2);
  EXPECT_EQ(resumed.level, 12);
  EXPECT_EQ(resumed.next_lev, 650);  // 3-3: n = 5
  EXPECT_EQ(resumed.time, 57);
  EXPECT_EQ(resumed.carried_bombs, 1);
  EXPECT_EQ(resumed.webs, 2);
  EXPECT_FALSE(resumed.all_bombs);
  // Compared with the table's own entry, so the test holds when the text's number is retuned.
  EXPECT_EQ(resumed.bomb_factor, t.number("level_bombs_3_3"));
}

// With 80 rows level 81 wraps round to row 1, hence the 0.1, 10 and 0.3 of the first row.
TEST(Levels, EndlessRowsRepeat) {
  const auto t = parsed(
      "level_prob_1=0.1,0,0,0|level_prob_2=0.2,0,0,0|level_bombs_1=10|level_web_1=0.3|"
      "level_bombs_2=4");
  const LevelParams p81 = endless_params(t, 81, 625, false, 1);
  ASSERT_TRUE(p81.prob);
  EXPECT_EQ((*p81.prob)[0], 0.1);
  EXPECT_EQ(p81.bomb_factor, 10) << "levels_count unset: 80 rows";
  EXPECT_EQ(p81.web, 0.3);
  EXPECT_EQ(p81.time, 0);
  EXPECT_EQ(p81.carried_bombs, 1);
  // With 40 rows level 42 reads row 42 - 40 = 2.
  const LevelParams short_rows = endless_params(parsed("levels_count=40|level_bombs_2=4"), 42, 625, false, 0);
  EXPECT_EQ(short_rows.bomb_factor, 4);
  EXPECT_TRUE(endless_params(t, 1, 300, true, 0).all_bombs);
}

}  // namespace
}  // namespace quelt::game
