#include "game/lesson_rules.h"

#include <gtest/gtest.h>

#include "game/rules/testing/scripted_random.h"

namespace quelt::game {
namespace {

const std::vector<int> kLesson = {2, 3, 4, 5, 2, 4, 1, 7, 8, 7, 2, 1, 2, 3, 1, 5};

struct LessonFixture : testing::Test {
  std::unique_ptr<board::LiveRules> rules = lesson_rules()();
  ScriptedRandom random;
  std::vector<std::string> cues;

  // Frames until the board is ready again; how many.
  int settle(movie::RandomSource& r) {
    int frames = 0;
    while (frames < 500 && !rules->step(r, cues)) ++frames;
    return frames + 1;
  }
  int settle() { return settle(random); }
};

TEST_F(LessonFixture, StartsOnTheLessonsBoard) {
  rules->start(kLesson, 4);
  EXPECT_EQ(rules->cells(), kLesson);
  EXPECT_TRUE(rules->step(random, cues)) << "nothing to settle before the first shot";
}

TEST_F(LessonFixture, StrongBugPushesTwoAndTheBoardRefillsAndClears) {
  rules->start(kLesson, 4);
  // Row 1 (2 4 1 7) from the left with a strong 2 reads _ 2 2 4; the 2 above falls into the
  // gap, and 2 2 2 with the 2 below [2][1] is a group of four: three go, one becomes a bomb.
  ASSERT_TRUE(rules->shoot({board::Side::left, 1}, 12));
  movie::SeededRandom seeded(4);
  const int frames = settle(seeded);
  EXPECT_EQ(frames, 5 + 5 + 6 + 15 + 5 + 6) << "push, fall, refill, one clearing wave, fall, refill";
  const auto& c = rules->cells();
  for (int v : c) EXPECT_TRUE(v >= 1 && v <= 28) << "full board after the refill";
  EXPECT_GE(std::count(cues.begin(), cues.end(), "pop"), 3);
}

TEST_F(LessonFixture, PlainShotWithoutAGroupIsRefusedAndRainbowAlwaysGoes) {
  rules->start(kLesson, 4);
  EXPECT_FALSE(rules->shoot({board::Side::top, 3}, 6));
  EXPECT_EQ(rules->cells(), kLesson);
  ASSERT_TRUE(rules->shoot({board::Side::top, 3}, 10));
  EXPECT_FALSE(rules->shoot({board::Side::top, 2}, 10)) << "one shot at a time";
  random.then({4, 6, 0, 4});  // column 3 keeps its colours: 5 7 1 5
  settle();
  EXPECT_EQ(rules->cells(), kLesson);
  EXPECT_EQ(cues, (std::vector<std::string>{"rainbow_fly"}));
}

TEST_F(LessonFixture, DestroyingBugClearsItsTargetColour) {
  rules->start(kLesson, 4);
  // Row 2 from the left: the entry bug is an 8, the only one, so the landed bug and the 8 go.
  ASSERT_TRUE(rules->shoot({board::Side::left, 2}, 20));
  for (int f = 0; f < 5; ++f) rules->step(random, cues);
  EXPECT_EQ(std::count(cues.begin(), cues.end(), "destroyer_blow"), 2);
}

TEST_F(LessonFixture, ShapesAndLinesOutsideTheBoardAreRefused) {
  rules->start({1, 2, 3}, 4);  // too few cells: the rest start empty and are refilled
  EXPECT_FALSE(rules->shoot({board::Side::left, 7}, 10));
  EXPECT_FALSE(rules->shoot({board::Side::left, -1}, 10));
  EXPECT_EQ(rules->cells().size(), 16u);
}

}  // namespace
}  // namespace quelt::game
