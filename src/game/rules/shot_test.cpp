#include "game/rules/shot.h"

#include <gtest/gtest.h>

#include "game/rules/gravity.h"
#include "game/rules/testing/scripted_random.h"
#include "game/rules/testing/test_boards.h"

namespace quelt::game {
namespace {

// Every cell numbered by where it stands (code 1 + cell index mod 8 is not enough to tell them
// apart, so the test follows rotations, which the rules never read).
Board numbered() {
  Board b = board_of(pattern_layout());
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) b.at(i, j).rotation = 10 * i + j;
  return b;
}

TEST(Shot, StrongPowerThreeFromTheLeftIntoRowTwo) {
  Board b = numbered();
  GroupSearch s;
  const auto shot = plan_shot(b, s, {Side::left, 2}, 14, 3);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->power, 3);
  EXPECT_EQ(shot->lands_as, 4);
  ScriptedRandom r;
  commit_push(b, *shot, r);
  EXPECT_TRUE(b.at(0, 2).empty());
  EXPECT_TRUE(b.at(1, 2).empty());
  EXPECT_EQ(b.at(2, 2).code, 4);
  EXPECT_EQ(b.at(3, 2).rotation, 2);   // was [0][2]
  EXPECT_EQ(b.at(4, 2).rotation, 12);  // was [1][2]
  EXPECT_EQ(b.at(5, 2).rotation, 22);  // was [2][2]
  Motion m;
  EXPECT_TRUE(gravity(b, m));
  EXPECT_EQ(b.at(0, 2).rotation, 1);  // the bugs above fell one row
  EXPECT_EQ(b.at(1, 2).rotation, 11);
  EXPECT_TRUE(b.at(0, 0).empty() && b.at(1, 0).empty());
}

TEST(Shot, StrongPowerThreeFromTheBottomIntoColumnFour) {
  Board b = numbered();
  GroupSearch s;
  const auto shot = plan_shot(b, s, {Side::bottom, 4}, 12, 3);
  ASSERT_TRUE(shot);
  ScriptedRandom r;
  commit_push(b, *shot, r);
  EXPECT_TRUE(b.at(4, 5).empty());
  EXPECT_TRUE(b.at(4, 4).empty());
  EXPECT_EQ(b.at(4, 3).code, 2);
  EXPECT_EQ(b.at(4, 2).rotation, 45);
  Motion m;
  gravity(b, m);
  EXPECT_EQ(b.at(4, 5).code, 2);  // the whole column went down two rows
  EXPECT_EQ(b.at(4, 4).rotation, 45);
  EXPECT_EQ(b.at(4, 2).rotation, 43);
}

TEST(Shot, WebsTravelWithTheirBugs) {
  Board b = numbered();
  b.at(1, 4).web = Web::full;
  ScriptedRandom r;
  commit_push(b, Shot{{Side::left, 4}, 13, 2, 3, 0}, r);
  EXPECT_FALSE(b.at(1, 4).webbed());
  EXPECT_TRUE(b.at(3, 4).webbed());
  EXPECT_EQ(b.at(3, 4).rotation, 14);
}

TEST(Shot, TrialPushLeavesTheBoardAsItWas) {
  Board b = numbered();
  const Board before = b;
  GroupSearch s;
  for (int e = 0; e < 6; ++e) trial_push(b, s, {Side::top, e}, 3);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(b.at(i, j).code, before.at(i, j).code);
      EXPECT_EQ(b.at(i, j).rotation, before.at(i, j).rotation);
    }
}

TEST(Shot, AllowanceByKind) {
  auto cells = pattern_layout();
  Board b = board_of(cells);
  b.at(2, 3).web = Web::full;  // locks row 3 and column 2
  GroupSearch s;
  EXPECT_FALSE(plan_shot(b, s, {Side::left, 3}, 13, 2)) << "strong into a locked row";
  EXPECT_FALSE(plan_shot(b, s, {Side::top, 2}, 20, 2)) << "destroying into a locked column";
  EXPECT_TRUE(plan_shot(b, s, {Side::top, 2}, 10, 2)) << "rainbow into a locked column";
  EXPECT_TRUE(plan_shot(b, s, {Side::top, 1}, 20, 2)) << "destroying into a free column";
  // Row 0 is 5 2 5 4 5 1: a 5 from the right makes it 2 5 4 5 1 5, which matches nothing; a 3
  // from the left into row 2 (3 8 2 7 8 7) meets the 3s at [0][2], [0][3] and [1][1].
  EXPECT_FALSE(plan_shot(b, s, {Side::right, 0}, 5, 2));
  EXPECT_TRUE(plan_shot(b, s, {Side::left, 2}, 3, 2));
}

TEST(Shot, DestroyingBugTakesTheEntryBugsColourClass) {
  auto cells = pattern_layout();
  put(cells, 0, 1, 24);
  Board b = board_of(cells);
  GroupSearch s;
  const auto shot = plan_shot(b, s, {Side::left, 1}, 20, 2);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->destroy_color, 4);
  EXPECT_EQ(shot->lands_as, 34);
}

TEST(Shot, RainbowKeepsKindAndWeb) {
  ScriptedRandom r{6, 6, 6};
  Bug plain{3}, bomb{25, true}, universal{9};
  bomb.web = Web::full;
  rainbow_recolor(plain, r);
  rainbow_recolor(bomb, r);
  rainbow_recolor(universal, r);
  EXPECT_EQ(plain.code, 7);
  EXPECT_EQ(bomb.code, 27);
  EXPECT_EQ(bomb.web, Web::full);
  EXPECT_EQ(universal.code, 7);
}

}  // namespace
}  // namespace quelt::game
