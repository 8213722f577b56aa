/*
 * Drives the bar directly with points, drain frames and hints, and counts the events it leaves.
 * The expected figures are worked out from the formulas for the scale of 300 that all the tests
 * use.
 */
#include "game/rules/score.h"

#include <gtest/gtest.h>

namespace quelt::game {
namespace {

TEST(ScoreBar, AGroupOfThreeOnTheFirstLevel) {
  ScoreBar bar;
  Events ev;
  bar.start_level(96, 300, 0.033, true);
  // Six points in all add 1.3 x 6 / 300 x 192 = 4.992.
  for (int p : {1, 2, 3}) bar.add_score(p, false, ev);
  EXPECT_NEAR(bar.time() - 96, 4.992, 1e-9);
  EXPECT_EQ(bar.score(), 6);
  EXPECT_EQ(count<Scored>(ev), 3);

  // Starting a level resets the bar but not the score, which therefore goes on from 6 to 12.
  bar.start_level(96, 300, 0.033, true);
  for (int p : {1, 2, 3}) bar.add_score(p, true, ev);
  EXPECT_NEAR(bar.time() - 96, 2.496, 1e-9) << "after an explosion the bar gets half";
  EXPECT_EQ(bar.score(), 12);
}

TEST(ScoreBar, FullBarCompletesTheLevel) {
  ScoreBar bar;
  Events ev;
  bar.start_level(190, 300, 0.033, true);
  // 100 points are worth 83.2 units, which would carry the bar to 273.2 without the cap.
  bar.add_score(100, false, ev);
  EXPECT_DOUBLE_EQ(bar.time(), 192);
  EXPECT_TRUE(bar.level_complete());
}

TEST(ScoreBar, DrainAtSpeedFactorOneFiveRunsOutAfter2771Frames) {
  ScoreBar bar;
  Events ev;
  bar.start_level(96, 300, 0.033 * 1.05, true);
  bar.act_time(ev);
  EXPECT_NEAR(96 - bar.time(), 0.03465, 1e-12);
  int frames = 1;
  while (!bar.act_time(ev)) ++frames;
  // The loop does not count the call that ends it, hence the 1 added; 96 / 0.03465 is about
  // 2770.6, rounded up to 2771.
  EXPECT_EQ(frames + 1, 2771);
}

TEST(ScoreBar, TimeAlertWhenCrossingNineteenAndThenByHb) {
  ScoreBar bar;
  Events ev;
  // One drain takes 19.02 to 18.987, just across the alert level.
  bar.start_level(19.02, 300, 0.033, true);
  bar.act_time(ev);
  EXPECT_EQ(count<TimeAlert>(ev), 1);
  int frames = 0;
  ev.clear();
  while (count<TimeAlert>(ev) == 0) {
    bar.act_time(ev);
    ++frames;
  }
  // The crossing frame already made the first step towards the next alert, so 47 more complete the
  // 48.
  EXPECT_EQ(frames, 47) << "48 frames from one alert to the next, just under 19";
}

TEST(ScoreBar, HintBelowThirty) {
  ScoreBar adventure, endless;
  Events ev;
  adventure.start_level(20, 300, 0.033, true);
  adventure.take_hint();
  // 20 - 30 leaves -10 standing until the next drain frame sets it to 0 and reports the loss.
  EXPECT_LT(adventure.time(), 0);
  EXPECT_TRUE(adventure.act_time(ev)) << "the next drain frame loses";
  EXPECT_EQ(adventure.time(), 0);

  endless.start_level(20, 300, 0.033, false);
  endless.take_hint();
  EXPECT_EQ(endless.time(), 0);
  EXPECT_FALSE(endless.act_time(ev)) << "the endless bar never drains";
}

}  // namespace
}  // namespace quelt::game
