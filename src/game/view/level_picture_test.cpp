#include "game/view/level_picture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/rules/testing/scripted_random.h"
#include "game/rules/testing/test_boards.h"
#include "platform/movie/random.h"

namespace quelt::game {
namespace {

// The pattern board in the Gun phase with `gun` in the gun, the gun standing on `aim`.
struct Level {
  ScriptedRandom random;
  LevelPlay play{random};
  PlayInput in;

  void ready(Aim aim, int gun) {
    play.set_layout({pattern_layout(), {}, gun, 3});
    in.u = aim.side == Side::left ? -100 : aim.side == Side::right ? 400 : 60.0 * aim.line;
    in.v = aim.side == Side::top ? -100 : aim.side == Side::bottom ? 400 : 60.0 * aim.line;
    play.place_gun(in.u, in.v);
    frames(9);
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) {
      play.tick(in);
      in.pressed = in.released = false;
    }
  }
  const BugSprite* at(Cell c) const {
    for (const BugSprite& b : picture.bugs)
      if (b.cell == c) return &b;
    return nullptr;
  }
  void look() { picture = picture_of(play); }
  LevelPicture picture;
};

TEST(LevelPicture, TheShotSlidesInPushingItsLineAheadAndTheRefillDropsFromAbove) {
  Level l;
  l.ready({Side::top, 0}, 11);
  l.random.then({0, 0, 5, 0, 0});
  l.in.pressed = l.in.released = true;
  l.frames(1);
  l.look();
  ASSERT_TRUE(l.picture.shot);
  EXPECT_DOUBLE_EQ(l.picture.shot->y, -90) << "1.5 cells outside the entry";
  EXPECT_EQ(l.picture.shot->x, 0);
  l.frames(4);
  ASSERT_EQ(l.play.phase(), Phase::push);
  l.look();
  EXPECT_GT(l.picture.shot->y, 40);
  int column0 = 0;
  for (const BugSprite& b : l.picture.bugs) {
    if (b.cell.col != 0) continue;
    ++column0;
    EXPECT_GT(b.y, 60.0 * b.cell.row) << "the line is drawn pushed ahead";
  }
  EXPECT_EQ(column0, 6);
  l.frames(1);
  l.look();
  EXPECT_FALSE(l.picture.shot) << "landed";
  l.frames(5);
  ASSERT_EQ(l.play.phase(), Phase::refill);
  l.look();
  ASSERT_TRUE(l.at({0, 0}));
  EXPECT_DOUBLE_EQ(l.at({0, 0})->y, -480) << "the new bug starts 480 above its cell";
  l.frames(4);
  l.look();
  EXPECT_DOUBLE_EQ(l.at({0, 0})->y, -96) << "96 units a frame";
  l.frames(1);
  l.look();
  EXPECT_DOUBLE_EQ(l.at({0, 0})->y, 0) << "and on its cell on its fifth";
}

TEST(LevelPicture, AFallLandsOnItsFifthFrame) {
  Level l;
  auto cells = pattern_layout();
  for (int j : {3, 4, 5}) put(cells, 0, j, 6);  // a vertical three at the foot of column 0
  l.play.set_layout({cells, {}, 4, 3, true});
  l.frames(1);
  ASSERT_EQ(l.play.phase(), Phase::clearing);
  l.look();
  ASSERT_TRUE(l.at({0, 3}));
  EXPECT_EQ(l.at({0, 3})->fade, 1) << "the group begins to fade";
  while (l.play.phase() == Phase::clearing) l.frames(1);
  ASSERT_EQ(l.play.phase(), Phase::gravity);
  l.look();
  ASSERT_TRUE(l.at({0, 5}));
  EXPECT_DOUBLE_EQ(l.at({0, 5})->y, 120) << "drawn where it stood, three rows up";
  l.frames(4);
  l.look();
  EXPECT_NEAR(l.at({0, 5})->y, 300 - 180 * (1 - 0.04 * 16), 1e-9);
  l.frames(1);
  l.look();
  EXPECT_EQ(l.play.phase(), Phase::refill);
  EXPECT_NEAR(l.at({0, 5})->y, 300, 1e-9);
}

TEST(LevelPicture, TheBoardDropsInEasingIn) {
  movie::SeededRandom seeded(5);
  LevelPlay play(seeded);
  play.start_game();
  play.start_level(LevelParams{});
  EXPECT_EQ(board_y(play), -480);
  PlayInput idle;
  for (int f = 1; f <= 10; ++f) {
    play.tick(idle);
    if (play.phase() == Phase::drop_in) {
      EXPECT_DOUBLE_EQ(board_y(play), -480 + 620 * f * f / 100.0);
    }
  }
  EXPECT_EQ(board_y(play), 140);
}

TEST(LevelPicture, FlyInLandsOnItsSixteenthFrame) {
  EXPECT_DOUBLE_EQ(fly_in_progress(0), 0);
  EXPECT_DOUBLE_EQ(fly_in_progress(1), 1.0 / 256);
  EXPECT_LT(fly_in_progress(15), 1);
  EXPECT_DOUBLE_EQ(fly_in_progress(16), 1);
}

// Every kind of shot and the cascade it sets off, then a won level's fly-off: on every frame every
// bug is drawn at a place that is a number and near the stage, and the board never shows more bugs
// than it holds and those taken off it still fading.
TEST(LevelPicture, EveryPhaseIsDrawnNearTheStage) {
  const auto check = [](const LevelPlay& play, const std::string& what) {
    const LevelPicture picture = picture_of(play);
    ASSERT_LE(picture.bugs.size(), 36 + play.turn().step().ghosts().size()) << what;
    for (const BugSprite& b : picture.bugs) {
      ASSERT_TRUE(std::isfinite(b.x) && std::isfinite(b.y)) << what;
      // A won level's bugs fly off at up to 49 units a frame for 40 frames.
      ASSERT_LT(std::hypot(b.x - 150, b.y - 150), 2100) << what;
    }
  };
  for (const int gun : {3, 13, code::rainbow, code::destroying}) {
    Level l;
    l.play.start_game();
    LevelParams p;
    p.time = 191;  // the first group fills the bar
    l.play.start_level(p);
    l.ready({Side::left, 1}, gun);
    l.in.pressed = l.in.released = true;
    for (int f = 0; f < 200 && l.play.phase() != Phase::won; ++f) {
      l.frames(1);
      check(l.play, "gun bug " + std::to_string(gun) + ", frame " + std::to_string(f));
    }
  }
}

}  // namespace
}  // namespace quelt::game
