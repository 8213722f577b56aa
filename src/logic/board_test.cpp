#include "logic/board.h"

#include <gtest/gtest.h>

namespace quelt::logic {
namespace {

std::vector<int> row(const LogicBoard& b, int j) {
  std::vector<int> r;
  r.reserve(kSize);
  for (int i = 0; i < kSize; ++i) r.push_back(b.ball(i, j));
  return r;
}

TEST(LogicBoard, StartFillsBoardAndQueueFromTheLevel) {
  LogicBoard b;
  for (int level = 1; level <= kLevels; ++level) {
    b.start(level);
    const int expect[] = {16, 32, 52, 38, 38, 42, 36, 46, 28};
    EXPECT_EQ(b.nextbugs().size(), static_cast<size_t>(expect[level - 1]));
    EXPECT_EQ(b.bugs2(), expect[level - 1]);
    EXPECT_EQ(b.bugs1(), 0);
    EXPECT_FALSE(b.check_matrix());
    EXPECT_EQ(b.ball(5, 5), b.colors()[0]);
  }
}

TEST(LogicBoard, ShotFromTheLeftPushesOffColumnNineAndUndoRestoresTheRow) {
  LogicBoard b;
  b.start(1);
  b.shoot(Side::top, 3);  // makes row 0 uneven so the restore is visible
  const auto before = row(b, 0);
  const auto queue = b.nextbugs();
  EXPECT_EQ(b.shoot(Side::left, 0), 0);
  EXPECT_EQ(b.ball(0, 0), 1);
  EXPECT_EQ(b.ball(4, 0), 1);  // the bug of column 3 moved one on
  EXPECT_EQ(b.nextbugs().size(), queue.size());
  EXPECT_EQ(b.nextbugs().back(), 0);
  EXPECT_EQ(b.bugs1(), 2);
  ASSERT_TRUE(b.undo());
  EXPECT_EQ(row(b, 0), before);
  EXPECT_EQ(b.nextbugs(), queue);
  EXPECT_EQ(b.moves(), 2);
  EXPECT_EQ(b.bugs1() + b.bugs2(), 16);
}

TEST(LogicBoard, EverySideUndoesBackToTheStart) {
  LogicBoard b, fresh;
  b.start(3);
  fresh.start(3);
  const Side sides[] = {Side::left, Side::right, Side::top, Side::bottom};
  for (int k = 0; k < 40; ++k) {
    if (k % 3 == 0) b.rotate();
    b.shoot(sides[k % 4], (k * 7) % kSize);
  }
  while (b.undo()) {
  }
  for (int i = 0; i < kSize; ++i) EXPECT_EQ(row(b, i), row(fresh, i));
  // Rotations are not history: the values are back, in the order the rotations left them.
  EXPECT_EQ(b.bugs2(), fresh.bugs2());
  EXPECT_EQ(b.moves(), 40);
  EXPECT_FALSE(b.undo());
}

TEST(LogicBoard, RotationTurnsTheFirstSixOnly) {
  LogicBoard b;
  b.start(1);
  // Make the queue A..G distinguishable: push seven zeros behind, then read values by position.
  for (int k = 0; k < 16; ++k) b.shoot(Side::top, 0);  // column 0 takes ones, queue gets zeros
  for (int k = 0; k < 3; ++k) b.shoot(Side::top, 1);   // three ones come back at the end
  std::vector<int> q = b.nextbugs();
  ASSERT_GE(q.size(), 7u);
  b.rotate();
  std::vector<int> expect = q;
  std::rotate(expect.begin(), expect.begin() + 1, expect.begin() + 6);
  EXPECT_EQ(b.nextbugs(), expect);
}

TEST(LogicBoard, KnownSolutionOfLevelOne) {
  LogicBoard b;
  b.start(1);
  for (int round = 0; round < 4; ++round)
    for (int c = 3; c <= 6; ++c) b.shoot(Side::top, c);
  EXPECT_FALSE(b.check_matrix());
  for (int round = 0; round < 3; ++round)
    for (int c = 3; c <= 6; ++c) b.shoot(Side::top, c);
  EXPECT_TRUE(b.check_matrix());
  EXPECT_EQ(b.moves(), 28);
  EXPECT_EQ(b.bugs2(), 0);
}

}  // namespace
}  // namespace quelt::logic
