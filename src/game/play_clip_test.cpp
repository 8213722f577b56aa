#include "game/play_clip.h"

#include <gtest/gtest.h>

#include "game/fixture.h"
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

// The adventure's first board, past its lesson and its start panel.
void to_the_board(shell::testing::ClipDriver& g) {
  g.frames(3);
  ASSERT_TRUE(g.press("Играть"));
  g.frames(3);
  ASSERT_TRUE(g.press("Пропустить урок"));
  g.frames(12);
  ASSERT_TRUE(g.press("ОК"));
  g.frames(60);
}

// Whether `n` more frames keep the picture as it is.
bool stands(shell::testing::ClipDriver& g, int n) {
  const uint64_t still = g.picture();
  g.frames(n);
  return g.picture() == still;
}

TEST(PlayClip, ThePausedBoardAndTheGameOverPanelKeepTheirPictures) {
  shell::testing::ClipDriver g(make_adventure);
  to_the_board(g);
  ASSERT_TRUE(g.press("Меню"));
  g.frames(3);
  EXPECT_TRUE(stands(g, 20)) << "the pause menu over the board";
  ASSERT_TRUE(g.press("Продолжить"));
  g.set(kFixtureLevel, "1 1");  // a bar that runs out at once
  g.frames(100);
  ASSERT_TRUE(g.shows_text("Игра окончена"));
  EXPECT_TRUE(stands(g, 20)) << "the game-over panel";
  const uint64_t still = g.picture();
  g.mouse(400, 386);  // onto its OK button
  g.frames(1);
  EXPECT_NE(g.picture(), still) << "the button lights up";
  EXPECT_TRUE(stands(g, 20));
}

TEST(PlayClip, WhatMovesByItselfMovesUnderThePauseMenu) {
  shell::testing::ClipDriver g(make_adventure);
  to_the_board(g);
  ASSERT_TRUE(g.press("Подсказка"));
  g.frames(3);
  ASSERT_TRUE(g.press("Меню"));
  g.frames(3);
  uint64_t last = g.picture();
  for (int k = 0; k < 5; ++k) {
    g.frames(1);
    EXPECT_NE(g.picture(), last) << "frame " << k << ": the hint's arrow bobs on";
    last = g.picture();
  }
}

}  // namespace
}  // namespace quelt::game
