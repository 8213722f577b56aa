/*
 * Tests the bot from its parts up to whole levels: think times, the shot chooser on a fixed board,
 * levels run by play_level, and a loop that drives LevelPlay and Bot frame by frame. In that loop
 * sight_of shows the model to the bot, and the bot's input feeds the next tick. The seeds are
 * fixed, so a change in how random numbers are drawn can shift the results.
 */
#include "bot/bot.h"

#include <gtest/gtest.h>

#include "bot/level_run.h"
#include "config/texts.h"
#include "config/transfer.h"
#include "config/tuning_table.h"
#include "game/rules/generate.h"
#include "game/rules/levels.h"
#include "game/rules/move_scan.h"
#include "game/rules/shot.h"
#include "game/rules/testing/test_boards.h"

namespace quelt::bot {
namespace {

config::TuningTable shipped(std::string_view text) {
  config::TuningTable t;
  config::parse_data(config::transfer_string(text), t);
  return t;
}

// Twenty minutes of play at 25 frames a second, 30000 frames.
constexpr int64_t kLimit = int64_t{25} * 60 * 20;

TEST(ThinkTime, ParsesMeanAndDeviation) {
  struct Case {
    const char* text;
    bool ok;
    double mean, sd;
  } cases[] = {
      {"1.5:0.8", true, 1.5, 0.8}, {"2", true, 2, 0},      {"0:0", true, 0, 0},   {"", false, 0, 0},
      {"1.5:", false, 0, 0},       {":1", false, 0, 0},    {"-1:0", false, 0, 0}, {"1:-0.5", false, 0, 0},
      {"abc", false, 0, 0},        {"1:2:3", false, 0, 0}, {"nan", false, 0, 0},  {"1e9", false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<ThinkTime> t = ThinkTime::parse(c.text);
    ASSERT_EQ(t.has_value(), c.ok) << "\"" << c.text << "\"";
    // A refused text has no value to compare, so the zeros in its row are filler.
    if (!t) continue;
    EXPECT_EQ(t->mean, c.mean) << c.text;
    EXPECT_EQ(t->sd, c.sd) << c.text;
  }
}

TEST(ThinkTime, DrawsHaveTheGivenMeanAndNeverGoBelowZero) {
  movie::SeededRandom random(7);
  const ThinkTime t{1.5, 0.8};
  double sum = 0;
  const int n = 20000;
  for (int k = 0; k < n; ++k) {
    const int f = t.draw_frames(random);
    ASSERT_GE(f, 0);
    sum += f / 25.0;
  }
  // With 20000 draws the standard error is about 0.8 / 141 = 0.006 seconds, so 0.05 is a wide
  // margin.
  EXPECT_NEAR(sum / n, 1.5, 0.05);
  EXPECT_EQ((ThinkTime{2, 0}.draw_frames(random)), 50);
}

TEST(Bot, GreedyWinsTheFirstLevelsAndPlaysThroughTheGunsTravel) {
  const config::TuningTable adv = shipped(config::adventure_text());
  for (int level : {1, 2, 5}) {
    const LevelOutcome out = play_level(game::adventure_params(adv, level, level == 1, 96, 0, 0), {}, 11, kLimit);
    EXPECT_TRUE(out.won) << "level " << level << " after " << out.frames << " frames, " << out.shots << " shots";
    // Gives the next check its meaning: with no shots it would hold after a single frame.
    EXPECT_GT(out.shots, 0);
    // Every shot waits for the gun on its line: no level is won in a frame a shot.
    EXPECT_GT(out.frames, 10 * out.shots);
  }
}

TEST(Bot, TheSameSeedPlaysTheSameGame) {
  const config::TuningTable endl = shipped(config::endless_text());
  const game::LevelParams p = game::endless_params(endl, 20, game::next_lev_after(19), false, 0);
  const BotConfig human{Strategy::human, {1.0, 0.5}};
  const LevelOutcome a = play_level(p, human, 3, kLimit), b = play_level(p, human, 3, kLimit);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.shots, b.shots);
  EXPECT_EQ(a.webs, b.webs);
  EXPECT_EQ(a.specials, b.specials);
  // Guards against a seed that is ignored, which would pass the equalities above too.
  EXPECT_NE(play_level(p, human, 4, kLimit).frames, a.frames);
}

TEST(Bot, ASlowThinkerLosesWhereTheGreedyBotWins) {
  const config::TuningTable adv = shipped(config::adventure_text());
  const game::LevelParams p = game::adventure_params(adv, 40, false, 96, 0, 0);
  // Twenty seconds with no deviation is 500 frames of waiting at the start of each Gun phase.
  const LevelOutcome slow = play_level(p, {Strategy::human, {20, 0}}, 5, kLimit);
  EXPECT_TRUE(slow.lost) << slow.shots << " shots in " << slow.frames << " frames";
  EXPECT_GT(slow.webs, 0);
}

// No two like neighbours anywhere but in column 0: a bug of colour 2 shot from the left into row
// 2 stands between two more.
const std::vector<int> kOneGroupFromTheLeft = {1, 2, 3, 4, 5, 6, 2, 4, 5, 6, 7, 8, 5, 6, 7, 8, 1, 2,
                                               2, 8, 1, 2, 3, 4, 4, 2, 3, 4, 5, 6, 3, 4, 5, 6, 7, 8};

TEST(ShotChooser, SwapsWhenOnlyTheNextBugHasAShot) {
  game::Board b = game::board_of(kOneGroupFromTheLeft);
  game::GroupSearch search;
  int stuck = 0;  // a colour with no shot at all on this board
  for (int c = 1; c <= 8 && !stuck; ++c) {
    bool any = false;
    for (int e = 0; e < game::kEntries; ++e) any = any || game::trial_push(b, search, game::scan_entry(e, 6), c) > 0;
    if (!any) stuck = c;
  }
  ASSERT_NE(stuck, 0);
  ShotChooser chooser(1);
  // Colour 2 pushed into row 2 from the left moves the 5 there to column 1, and column 0 then
  // reads 1, 2, 2, 2, 4, 3.
  const std::optional<Choice> c = chooser.choose(b, stuck, 2, false);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->swap);
  EXPECT_GT(game::trial_push(b, search, c->aim, 2), 0) << "the next bug's shot";
  EXPECT_GT(c->points, 0);
  // Bot passes nullopt in this place when the next bug does not show or the phase's swap is spent.
  EXPECT_FALSE(chooser.choose(b, stuck, std::nullopt, false)) << "no shot and no swap";
}

// The strong bug's shots go through the real pump: held to its tenth frame for power 3, pressed
// and let go in one frame for power 2, and the bot's choices use both.
TEST(Bot, PumpsTheStrongBugToThePowerItChose) {
  int by_power[4] = {};
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    movie::SeededRandom random(seed);
    game::LevelPlay play(random);
    game::LevelParams params;
    params.next_lev = 1e12;
    play.start_game();
    play.start_level(params);
    game::Board b;
    game::generate(b, random, 0, 0);
    std::vector<int> cells(36);
    // The layout goes row by row, so k = 13 is column 1, row 2.
    for (int k = 0; k < 36; ++k) cells[k] = b.at(k % 6, k / 6).code;
    play.set_layout({cells, {}, 13, 4});
    Bot bot({}, seed);
    game::PumpGauge before;
    for (int frame = 0; frame < 200 && play.phase() == game::Phase::gun; ++frame) {
      // The gauge is copied before each tick, because the tick that fires ends the loop and the
      // checks below need the gauge from just before it.
      before = play.pump();
      play.tick(bot.input(sight_of(play)));
    }
    // Also fails when the 200 frames run out with the gun still waiting.
    ASSERT_EQ(play.phase(), game::Phase::push) << "seed " << seed;
    if (before.active) {
      EXPECT_EQ(before.power, 3) << "seed " << seed << ": let go after " << before.frames << " frames";
    }
    // A shot for power 2 is pressed and let go in one frame, so no pump is active before the tick
    // that fires it.
    ++by_power[before.active ? 3 : 2];
  }
  EXPECT_GT(by_power[2], 0);
  EXPECT_GT(by_power[3], 0);
}

}  // namespace
}  // namespace quelt::bot
