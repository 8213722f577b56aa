#include "game/view/stage_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/gun_ring.h"
#include "board/hands.h"

namespace quelt::game::layout {
namespace {

TEST(StageLayout, FiringPositionsFaceTheirEntryCells) {
  struct Case {
    int pos;
    double x, y, facing;
  };
  // Top c: 1 + 10c, right r: 71 + 10r, bottom c: 191 - 10c, left r: 261 - 10r; 1.5 cells out.
  const Case cases[] = {{1, 250, 50, 0},      {51, 550, 50, 0},     {71, 640, 140, 90},   {121, 640, 440, 90},
                        {141, 550, 530, 180}, {191, 250, 530, 180}, {211, 160, 440, 270}, {261, 160, 140, 270}};
  for (const Case& c : cases) {
    const TrackPoint p = track_point(c.pos);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.pos;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.pos;
    EXPECT_DOUBLE_EQ(p.facing, c.facing) << c.pos;
  }
}

TEST(StageLayout, TheTrackIsOneUnbrokenRing) {
  for (int pos = 1; pos <= kTrackPositions; ++pos) {
    const TrackPoint a = track_point(pos), b = track_point(pos % kTrackPositions + 1);
    EXPECT_LT(std::hypot(b.x - a.x, b.y - a.y), 7.1) << "from " << pos;
  }
  EXPECT_DOUBLE_EQ(track_point(0).x, track_point(1).x) << "out of range reads as position 1";
}

// The rules test the pointer's place at a press and a release; the keys' aim point passes them all
// on every entry, and names its own line.
TEST(StageLayout, TheKeysAimAtEveryEntryFromOffThePanelsTheButtonsAndTheBottomStrip) {
  board::Aim a{};
  for (int k = 0; k < 4 * kSize; ++k, a = board::step_round(a, kSize, 1)) {
    const board::Point p = board::aim_point(a, kSize, kCell);
    EXPECT_EQ(board::aim_at(p.x, p.y, kCell, kSize), a) << k;
    const double x = kBoardX + p.x, y = kBoardY + p.y;
    EXPECT_LT(y, kBottomStrip) << k;
    EXPECT_FALSE(over_controls(x, y)) << k;
    EXPECT_GT(x, 130) << "right of the left panel: " << k;
    EXPECT_LT(x, 664) << "left of the right panel: " << k;
  }
}

}  // namespace
}  // namespace quelt::game::layout
