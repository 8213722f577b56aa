#include "bot/bot.h"

#include <gtest/gtest.h>

#include "bot/level_run.h"
#include "config/texts.h"
#include "config/transfer.h"
#include "config/tuning_table.h"
#include "game/levels.h"

namespace quelt::bot {
namespace {

config::TuningTable shipped(std::string_view text) {
  config::TuningTable t;
  config::parse_data(config::transfer_string(text), t);
  return t;
}

constexpr int64_t kLimit = 25 * 60 * 20;

TEST(ThinkTime, ParsesMeanAndDeviation) {
  struct Case {
    const char* text;
    bool ok;
    double mean, sd;
  } cases[] = {
      {"1.5:0.8", true, 1.5, 0.8}, {"2", true, 2, 0},     {"0:0", true, 0, 0},  {"", false, 0, 0},
      {"1.5:", false, 0, 0},       {":1", false, 0, 0},   {"-1:0", false, 0, 0}, {"1:-0.5", false, 0, 0},
      {"abc", false, 0, 0},        {"1:2:3", false, 0, 0}, {"nan", false, 0, 0}, {"1e9", false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<ThinkTime> t = ThinkTime::parse(c.text);
    ASSERT_EQ(t.has_value(), c.ok) << "\"" << c.text << "\"";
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
  EXPECT_NEAR(sum / n, 1.5, 0.05);
  EXPECT_EQ((ThinkTime{2, 0}.draw_frames(random)), 50);
}

TEST(Bot, GreedyWinsTheFirstLevelsAndPlaysThroughTheGunsTravel) {
  const config::TuningTable adv = shipped(config::adventure_text());
  for (int level : {1, 2, 5}) {
    const LevelOutcome out = play_level(game::adventure_params(adv, level, level == 1, 96, 0, 0), {}, 11, kLimit);
    EXPECT_TRUE(out.won) << "level " << level << " after " << out.frames << " frames, " << out.shots << " shots";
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
  EXPECT_NE(play_level(p, human, 4, kLimit).frames, a.frames);
}

TEST(Bot, ASlowThinkerLosesWhereTheGreedyBotWins) {
  const config::TuningTable adv = shipped(config::adventure_text());
  const game::LevelParams p = game::adventure_params(adv, 40, false, 96, 0, 0);
  const LevelOutcome slow = play_level(p, {Strategy::human, {20, 0}}, 5, kLimit);
  EXPECT_TRUE(slow.lost) << slow.shots << " shots in " << slow.frames << " frames";
  EXPECT_GT(slow.webs, 0);
}

}  // namespace
}  // namespace quelt::bot
