/*
 * Checks the ring arithmetic by calling step_round and opposite directly, and Hands by running it
 * inside a real MovieControl. Tests set the fields of Player and feed an Input through Rig, and
 * the tick passes both on to Hands::frame. Rig returns a reference to its one Hands object, so a
 * test that keeps it reads the state after the latest frame.
 */
#include "board/hands.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/gun_ring.h"

namespace quelt::board {
namespace {

using movie::Key;

TEST(Hands, RightWalksTheWholeRingClockwiseLeftBackAndUpOrDownCrossesTheBoard) {
  for (const int n : {3, 4, 6, 10}) {
    Aim a{Side::top, 0};
    // Aim has equality but no ordering, so the set holds pairs of side and line.
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < 4 * n; ++k) {
      seen.insert({static_cast<int>(a.side), a.line});
      const Aim next = step_round(a, n, 1);
      EXPECT_EQ(step_round(next, n, -1), a) << n;
      a = next;
    }
    EXPECT_EQ(a, (Aim{Side::top, 0})) << "round in " << 4 * n << " steps";
    EXPECT_EQ(seen.size(), static_cast<size_t>(4 * n)) << "every entry once";
  }
  // Clockwise: along the top to the right, down the right side, back along the bottom, up the left.
  EXPECT_EQ(step_round({Side::top, 5}, 6, 1), (Aim{Side::right, 0}));
  // Lines on the bottom still count from the left, so clockwise travel there runs from 5 down to
  // 0.
  EXPECT_EQ(step_round({Side::right, 5}, 6, 1), (Aim{Side::bottom, 5}));
  EXPECT_EQ(step_round({Side::bottom, 0}, 6, 1), (Aim{Side::left, 5}));
  EXPECT_EQ(step_round({Side::left, 0}, 6, 1), (Aim{Side::top, 0}));
  EXPECT_EQ(opposite({Side::left, 2}), (Aim{Side::right, 2}));
  EXPECT_EQ(opposite({Side::bottom, 7}), (Aim{Side::top, 7}));
}

// Runs Hands on a 6 by 6 board of 60 units a frame at a time, as a game's clip would.
class Player final : public movie::Movie {
 public:
  Hands hands{6, 60, Key::space};
  Point pointer{};
  Aim current{Side::left, 2};
  bool moved = false, steer = true;
  void tick(movie::MovieRuntime& rt) override { hands.frame(rt, moved, pointer, current, steer); }
};

struct Rig {
  movie::MovieControl control{std::make_unique<movie::SeededRandom>(1)};
  Player* player;
  Rig() {
    auto p = std::make_unique<Player>();
    // The raw pointer must be taken before the move below, which leaves p null; the control owns
    // the movie from then on.
    player = p.get();
    control.LoadMovie(std::move(p));
  }
  const Hands& frame(const movie::Input& in) {
    control.advance(in);
    return player->hands;
  }
  // Plays a full tap in two frames, down and then up, so the next call starts as a new press and
  // not as a held key. The state returned is that of the second frame.
  const Hands& keys(movie::Keys pressed) {
    movie::Input in;
    in.pressed = in.held = pressed;
    frame(in);
    in.pressed = in.held = {};
    in.lifted = pressed;
    return frame(in);
  }
};

TEST(Hands, TheKeysAimFromWhereTheGunAimsAtAPointTheRulesReadAsThatLineAndThePointerTakesItBack) {
  Rig rig;
  rig.player->pointer = {1000, -40};
  EXPECT_FALSE(rig.frame({}).keyed());
  EXPECT_EQ(rig.frame({}).point().x, 1000) << "the pointer aims";
  const Hands& h = rig.keys({Key::right});
  ASSERT_TRUE(h.keyed());
  EXPECT_EQ(aim_at(h.point().x, h.point().y, 60, 6), (Aim{Side::left, 1})) << "one clockwise from left 2";
  EXPECT_DOUBLE_EQ(h.point().x, -90) << "1.5 cells outside the entry";
  EXPECT_DOUBLE_EQ(h.point().y, 60);
  // Crossing keeps the line: left 1 becomes right 1, whose point is x 300 + 90 = 390, y 60.
  rig.keys({Key::pad_up});
  EXPECT_EQ(aim_at(h.point().x, h.point().y, 60, 6), (Aim{Side::right, 1}));
  rig.player->steer = false;  // paused: the keys move nothing
  // With steering on, this would step anticlockwise to right 0.
  rig.keys({Key::left});
  EXPECT_EQ(aim_at(h.point().x, h.point().y, 60, 6), (Aim{Side::right, 1}));
  rig.player->moved = true;
  rig.frame({});
  EXPECT_FALSE(h.keyed());
  EXPECT_EQ(h.point().x, 1000);
}

TEST(Hands, TheTriggerIsTheButtonTheShootKeyOrTheirAWhicheverAndLetsGoWithTheLast) {
  Rig rig;
  movie::Input in;
  // The mouse alone: its own edges, a press, release and press within one frame among them.
  in.left_pressed = in.left_released = in.left_down = true;
  const Hands& h = rig.frame(in);
  EXPECT_TRUE(h.pressed() && h.released() && h.held());
  in = {};
  in.held = in.pressed = {Key::space};
  rig.frame(in);
  EXPECT_TRUE(h.pressed() && h.held() && !h.released());
  in.pressed = {};
  in.held = {Key::space, Key::pad_a};
  in.left_down = in.left_pressed = true;
  rig.frame(in);
  in.left_pressed = false;
  in.held = {Key::pad_a};
  in.lifted = {Key::space};
  rig.frame(in);
  EXPECT_TRUE(h.held() && !h.released()) << "the button and A still hold it";
  // The button and A come up in the same frame and leave nothing down, so the release comes here.
  in.left_down = false;
  in.left_released = true;
  in.held = {};
  in.lifted = {Key::pad_a};
  rig.frame(in);
  EXPECT_TRUE(h.released() && !h.held());
  in = {};
  in.pressed = in.lifted = {Key::z};
  rig.frame(in);
  EXPECT_FALSE(h.pressed()) << "another game's shoot key";
}

}  // namespace
}  // namespace quelt::board
