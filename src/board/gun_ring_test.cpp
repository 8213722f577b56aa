/*
 * Checks the ring's arithmetic with worked numbers: where an aim sits on the ring, which aim a
 * pointer gives, and how the gun closes on its target frame by frame.
 */
#include "board/gun_ring.h"

#include <gtest/gtest.h>

namespace quelt::board {
namespace {

TEST(GunRing, SizesAndSidePositions) {
  const GunRing logic(10, 5), four(4, 10), three(3, 10);
  EXPECT_EQ(logic.size(), 221);
  EXPECT_EQ(four.size(), 201);
  EXPECT_EQ(three.size(), 161);
  struct Case {
    const GunRing& ring;
    Aim aim;
    int pos;
  } cases[] = {
      {logic, {Side::top, 3}, 16},     {logic, {Side::right, 2}, 66}, {logic, {Side::bottom, 9}, 111},
      {logic, {Side::left, 0}, 211},   {logic, {Side::left, 9}, 166}, {four, {Side::right, 1}, 61},
      {four, {Side::bottom, 3}, 101},  {four, {Side::left, 2}, 161},  {three, {Side::right, 2}, 61},
      {three, {Side::bottom, 0}, 101}, {three, {Side::left, 1}, 131},
  };
  for (const Case& c : cases) EXPECT_EQ(c.ring.position(c.aim), c.pos);
}

TEST(GunRing, AimTiesGoToTopOrBottomAndLinesClamp) {
  EXPECT_EQ(aim_at(0, 0, 40, 10), (Aim{Side::top, 0}));  // on the diagonal
  EXPECT_EQ(aim_at(360, 360, 40, 10), (Aim{Side::bottom, 9}));
  EXPECT_EQ(aim_at(-50, 130, 40, 10), (Aim{Side::left, 3}));   // 3.25 rounds to 3
  EXPECT_EQ(aim_at(500, 150, 40, 10), (Aim{Side::right, 4}));  // 3.75 rounds to 4
  EXPECT_EQ(aim_at(100, -300, 40, 10), (Aim{Side::top, 3}));   // 2.5 rounds up
  // 900 / 40 is 22.5, far past the board, so the line is held at the last one, 9.
  EXPECT_EQ(aim_at(900, 999, 40, 10), (Aim{Side::bottom, 9}));
  EXPECT_EQ(aim_at(200, 60, 60, 4), (Aim{Side::right, 1}));
}

TEST(GunRing, StepClosesFortyPercentPlusOneNeverOvershootingAndReadyOnlyOnArrival) {
  const GunRing ring(10, 5);
  int pos = 1;
  EXPECT_FALSE(ring.step(pos, 51));  // d = 50: 1 + 20 = 21, mod, + 1
  EXPECT_EQ(pos, 22);
  for (int d : {1, 2, 3, 7, 40, 110, -1, -2, -3, -9, -99}) {
    int p = 100, frames = 0;
    // The step that lands on the target still returns false; only the next call, finding the gun
    // there, ends the loop. So `left` may be 0 inside it.
    while (!ring.step(p, 100 + d)) {
      const int left = 100 + d - p;
      EXPECT_TRUE(d > 0 ? left >= 0 : left <= 0) << "overshot with d " << d;
      ASSERT_LT(++frames, 30);
    }
    EXPECT_EQ(p, 100 + d);
  }
  pos = 221;  // the shorter way round the corner
  EXPECT_FALSE(ring.step(pos, 1));
  EXPECT_EQ(pos, 1);
  pos = 3;
  EXPECT_FALSE(ring.step(pos, 211));  // d = -13: 3 - 5.2 - 2 rounds to -4, i.e. 217, + 1
  EXPECT_EQ(pos, 218);
}

}  // namespace
}  // namespace quelt::board
