/*
 * Checks the tuning lookups from two sides: the texts the game ships with, and small tables
 * written here to reach particular rules. expect_defaults holds the answers of a table without
 * usable values, and is run against an empty table, an unparsable text and a text of bad values.
 * The shipped texts are pinned by their number of entries and by sample values, so changing a
 * tuning text can mean changing the numbers here.
 */
#include "config/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/texts.h"
#include "config/transfer.h"

namespace quelt::config {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Takes the text's function, not the text, and sends its bytes through transfer_string before
// parsing them into a table.
TuningTable shipped(std::string_view (*bytes)()) { return parsed(transfer_string(bytes())); }

void expect_defaults(const TuningTable& t) {
  EXPECT_EQ(rainbow_lev(t), std::nullopt);
  EXPECT_EQ(universal_lev(t), std::nullopt);
  EXPECT_EQ(destroyer_lev(t), std::nullopt);
  EXPECT_EQ(base_web(t), std::nullopt);

  EXPECT_EQ(adventure::start_level(t), std::nullopt);
  EXPECT_EQ(adventure::level_fon(t, 1, 1), std::nullopt);
  EXPECT_EQ(adventure::level_prob(t, 1, 1), std::nullopt);
  EXPECT_EQ(adventure::level_bombs(t, 1, 1), std::nullopt);
  EXPECT_EQ(adventure::level_web(t, 1, 1), std::nullopt);
  EXPECT_EQ(adventure::level_tick(t, 1, 1), 1.0);

  EXPECT_EQ(endless::start_level(t), 1.0);
  EXPECT_EQ(endless::levels_count(t), 80);
  EXPECT_EQ(endless::level_prob(t, 1), std::nullopt);
  EXPECT_EQ(endless::level_bombs(t, 1), std::nullopt);
  EXPECT_EQ(endless::level_web(t, 1), std::nullopt);
  EXPECT_EQ(endless::level_fon(t, 1), 1.0);
  EXPECT_EQ(endless::level_fon(t, 7), 7.0);
  // Without a key the pictures cycle by sevens: level 9 gives 1 + (8 mod 7) = 2.
  EXPECT_EQ(endless::level_fon(t, 9), 2.0);

  EXPECT_EQ(volume::cue_volume(t, "bugs_hit_1"), std::nullopt);
}

TEST(Catalogue, MissingOrUnparsableTextLeavesEveryDefault) {
  {
    // The trace names the case in a failure message, as all three share the same checks; its block
    // ends the trace before the next case begins.
    SCOPED_TRACE("no table yet");
    expect_defaults(TuningTable{});
  }
  {
    SCOPED_TRACE("garbage");
    expect_defaults(parsed("not a tuning text at all|=|==|,"));
  }
  {
    SCOPED_TRACE("values that are not numbers");
    // Each value is bad in its own way: a word, nothing at all, a list where one number is wanted,
    // a single number where a list is wanted, and 1e999, which is too large for a double. All must
    // count as missing, not as 0.
    expect_defaults(
        parsed("rainbow_lev=x|start_level=|level_tick_1_1=fast|levels_count=abc|"
               "level_fon_1_1=1,2|level_prob_1_1=0.5|level_bombs_1=1e999"));
  }
}

TEST(Catalogue, AdventureAsShipped) {
  TuningTable t = shipped(adventure_text);
  EXPECT_EQ(t.size(), 325u);
  EXPECT_THAT(rainbow_lev(t), Optional(5.0));
  EXPECT_THAT(universal_lev(t), Optional(10.0));
  EXPECT_THAT(destroyer_lev(t), Optional(16.0));
  EXPECT_THAT(adventure::start_level(t), Optional(1.0));
  EXPECT_THAT(base_web(t), Optional(0.9));

  EXPECT_THAT(adventure::level_prob(t, 1, 1), Optional(ElementsAre(0.1, 0.0, 0.0, 0.0)));
  // Stage 1 has four levels, so 2-1 is the fifth level overall, the one rainbow_lev names; its
  // rainbow chance is the first here above 0.
  EXPECT_THAT(adventure::level_prob(t, 2, 1), Optional(ElementsAre(0.1, 0.3, 0.0, 0.0)));
  EXPECT_THAT(adventure::level_prob(t, 5, 4), Optional(ElementsAre(0.1, 0.1, 0.18, 0.07)));
  EXPECT_THAT(adventure::level_prob(t, 10, 7), Optional(ElementsAre(0.1, 0.2, 0.1, 0.12)));
  EXPECT_THAT(adventure::level_bombs(t, 1, 1), Optional(30.0));
  EXPECT_THAT(adventure::level_bombs(t, 3, 5), Optional(2.0));
  EXPECT_EQ(adventure::level_bombs(t, 3, 6), std::nullopt) << "level 3-6 adds no bombs";
  EXPECT_THAT(adventure::level_bombs(t, 10, 7), Optional(1.0));
  EXPECT_THAT(adventure::level_web(t, 5, 1), Optional(0.15));
  EXPECT_THAT(adventure::level_web(t, 6, 2), Optional(0.3));
  EXPECT_EQ(adventure::level_tick(t, 1, 1), 1.05);
  EXPECT_EQ(adventure::level_tick(t, 8, 6), 2.0);
  EXPECT_EQ(adventure::level_tick(t, 10, 7), 2.5);

  // Stages 1 to 3 have 4, 5 and 6 levels and the other seven have 7 each, 64 in all; the picture
  // number equals the level's place in its stage.
  for (int stage = 1; stage <= 10; ++stage)
    for (int level = 1; level <= (stage <= 3 ? stage + 3 : 7); ++level)
      EXPECT_THAT(adventure::level_fon(t, stage, level), Optional(double(level)));
  // These two ask past the end, for a fifth level in stage 1 and for a stage 11, and must get the
  // answers for a missing key.
  EXPECT_EQ(adventure::level_fon(t, 1, 5), std::nullopt);
  EXPECT_EQ(adventure::level_tick(t, 11, 1), 1.0);
}

TEST(Catalogue, EndlessAsShipped) {
  TuningTable t = shipped(endless_text);
  EXPECT_EQ(t.size(), 245u);
  EXPECT_THAT(rainbow_lev(t), Optional(4.0));
  EXPECT_THAT(universal_lev(t), Optional(6.0));
  EXPECT_THAT(destroyer_lev(t), Optional(16.0));
  EXPECT_EQ(endless::start_level(t), 1.0);
  EXPECT_THAT(base_web(t), Optional(0.05));
  EXPECT_EQ(endless::levels_count(t), 80);

  EXPECT_THAT(endless::level_prob(t, 1), Optional(ElementsAre(0.1, 0.0, 0.0, 0.0)));
  EXPECT_THAT(endless::level_prob(t, 47), Optional(ElementsAre(0.1, 0.16, 0.04, 0.06)));
  // Level 81 folds back onto row 1, so it must match level 1 above.
  EXPECT_THAT(endless::level_prob(t, 81), Optional(ElementsAre(0.1, 0.0, 0.0, 0.0)));
  EXPECT_THAT(endless::level_bombs(t, 1), Optional(10.0));
  EXPECT_THAT(endless::level_bombs(t, 80), Optional(1.0));
  EXPECT_EQ(endless::level_bombs(t, 37), std::nullopt) << "level 37 adds no bombs";
  EXPECT_EQ(endless::level_bombs(t, 46), std::nullopt) << "level 46 adds no bombs";
  // Level 126 is row 46 again: (125 mod 80) + 1.
  EXPECT_EQ(endless::level_bombs(t, 126), std::nullopt) << "nor does its repeat";
  EXPECT_THAT(endless::level_bombs(t, 81), Optional(10.0));
  EXPECT_THAT(endless::level_web(t, 1), Optional(1.0));
  EXPECT_THAT(endless::level_web(t, 80), Optional(0.35));
  EXPECT_EQ(endless::level_fon(t, 8), 1.0) << "the shipped text sets no backgrounds";
}

TEST(Catalogue, EndlessRowsRepeatEveryLevelsCount) {
  // Each kind of key is set for one row only, so a value found proves which row was asked for.
  TuningTable t = parsed(
      "levels_count=3|level_bombs_1=7|level_web_2=0.5|level_fon_3=6|"
      "level_prob_4=1,0,0,0");
  EXPECT_EQ(endless::levels_count(t), 3);
  // With three rows, level 4 reads row 1, level 8 reads row 2 and level 9 reads row 3.
  EXPECT_THAT(endless::level_bombs(t, 4), Optional(7.0));
  EXPECT_THAT(endless::level_web(t, 8), Optional(0.5));
  EXPECT_EQ(endless::level_fon(t, 9), 6.0);
  EXPECT_EQ(endless::level_fon(t, 10), 3.0) << "row 1 has no key: 1 + (9 mod 7)";
  // The probability rows always repeat every 80 levels.
  EXPECT_TRUE(endless::level_prob(t, 4).has_value());
  // Level 4 finding row 4 above shows that levels_count = 3 is not applied to the probabilities,
  // as it would have led to row 1, which has no key.
  EXPECT_FALSE(endless::level_prob(t, 1).has_value());

  // Zero rows would make row_of divide by zero, and 2.5 is no count of rows, so both give way to
  // 80.
  EXPECT_EQ(endless::levels_count(parsed("levels_count=0")), 80);
  EXPECT_EQ(endless::levels_count(parsed("levels_count=2.5")), 80);
  EXPECT_EQ(endless::row_of(1, 80), 1);
  EXPECT_EQ(endless::row_of(80, 80), 80);
  EXPECT_EQ(endless::row_of(161, 80), 1);
}

TEST(Catalogue, VolumeAsShipped) {
  TuningTable t = shipped(volume_text);
  EXPECT_EQ(t.size(), 34u);
  for (const char* cue : {"Music_Menu", "Music_map", "bugs_hit_1", "power_start", "go"})
    EXPECT_THAT(volume::cue_volume(t, cue), Optional(100.0)) << cue;
  // An unknown cue gives nothing, which the caller can tell apart from a volume of 0.
  EXPECT_EQ(volume::cue_volume(t, "no_such_cue"), std::nullopt);
}

}  // namespace
}  // namespace quelt::config
