#include "game/play_clip.h"

#include <gtest/gtest.h>

#include "game/games.h"
#include "shell/testing/clip_driver.h"

namespace quelt::game {
namespace {

// The endless game, whose bar never drains: once its lesson is skipped and its start panel
// closed, its board and its gun stand still while the pointer does.
TEST(PlayClip, AStillBoardKeepsItsPictureAndTheGunOnItsWayDrawsEveryFrame) {
  shell::testing::ClipDriver g(make_endless);
  g.frames(3);
  ASSERT_TRUE(g.press("Пропустить урок"));
  g.frames(20);
  ASSERT_TRUE(g.press("ОК"));
  g.mouse(100, 260);
  g.frames(60);
  const uint64_t still = g.picture();
  g.frames(10);
  EXPECT_EQ(g.picture(), still) << "nothing moved, nothing was drawn anew";
  g.mouse(700, 380);  // across the board: the gun travels round to the other side
  uint64_t last = g.picture();
  for (int k = 0; k < 5; ++k) {
    g.frames(1);
    EXPECT_NE(g.picture(), last) << "frame " << k << " of the gun's way";
    last = g.picture();
  }
}

}  // namespace
}  // namespace quelt::game
