/*
 * Draws a level without a renderer and checks the hint's arrow and the aimed line's outline in the
 * resulting list of scene items. The fixture brings a group-free board to the Gun phase, draws it
 * through draw_level, then filters the items by kind. Each test must call ready before drawing,
 * since that sets the board and aims the gun.
 */
#include "game/view/board_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/rules/testing/scripted_random.h"
#include "game/rules/testing/test_boards.h"
#include "game/view/level_picture.h"
#include "game/view/stage_layout.h"

namespace quelt::game {
namespace {

namespace L = layout;
using movie::Rect;

// Strict comparisons: boxes that merely share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The pattern board at its Gun phase, the gun on the line the pointer at (u, v) aims at.
struct Board : testing::Test {
  // Declared before play, which is constructed from it; with no script each draw gives 0.
  ScriptedRandom random;
  LevelPlay play{random};
  PlayInput in;

  void ready(double u, double v) {
    play.set_layout({pattern_layout(), {}, 3, 3});
    in.u = u;
    in.v = v;
    play.place_gun(u, v);
    for (int k = 0; k < 9; ++k) play.tick(in);
    ASSERT_EQ(play.phase(), Phase::gun);
  }
  movie::Scene drawn() const {
    movie::Scene s;
    // The default look has the outline on and no clock, so the arrow's bob is sin(0) = 0 and it
    // stands exactly 0.56 cells out.
    draw_level(s, play, picture_of(play), {});
    return s;
  }
  static std::vector<movie::Sprite> sprites(const movie::Scene& s, const char* art) {
    std::vector<movie::Sprite> out;
    for (const movie::Item& item : s.items) {
      const auto* x = std::get_if<movie::Sprite>(&item);
      if (x && x->art == art) out.push_back(*x);
    }
    return out;
  }
  // Keeps the drawing order, so a later shape lies over an earlier one.
  static std::vector<movie::Shape> shapes(const movie::Scene& s) {
    std::vector<movie::Shape> out;
    for (const movie::Item& item : s.items)
      if (const auto* x = std::get_if<movie::Shape>(&item)) out.push_back(*x);
    return out;
  }
};

TEST_F(Board, TheHintArrowStandsAtItsEntryCellsOuterSideAndLeavesTheBugInSight) {
  ready(150, -100);
  in.hint = true;
  play.tick(in);
  const auto hint = play.hint();
  ASSERT_TRUE(hint);
  const movie::Scene s = drawn();
  const std::vector<movie::Sprite> arrows = sprites(s, "arrow");
  ASSERT_EQ(arrows.size(), 1u);
  const Rect& arrow = arrows[0].box;
  const Rect cell = L::bug_box(L::kCell * hint->cell.col, L::kCell * hint->cell.row, board_y(play));
  const Rect bug = L::bug_box(L::kCell * hint->cell.col, L::kCell * hint->cell.row, board_y(play), 0.92);
  EXPECT_TRUE(overlap(arrow, cell)) << "on the entry cell";
  EXPECT_FALSE(bug.contains(arrow.cx(), arrow.cy())) << "its middle off the bug";
  EXPECT_EQ(arrows[0].rotation, hint->angle) << "pointing into the line";
  // Outwards is where the gun stands: against the way the arrow points.
  const double a = hint->angle * std::numbers::pi / 180;
  // The offset is 0.56 cells along (sin a, -cos a), so its product with the pointing direction
  // (-sin a, cos a) is -0.56 cells.
  EXPECT_LT((arrow.cx() - cell.cx()) * -std::sin(a) + (arrow.cy() - cell.cy()) * std::cos(a), 0);
}

TEST_F(Board, TheAimedLineKeepsItsColourWithAHaloThatShowsIt) {
  ready(-100, 120);  // the gun bug is a yellow (3): a light colour gets a dark halo
  const std::vector<movie::Shape> outline = shapes(drawn());
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_EQ(outline[1].stroke, signal_colour(3));
  EXPECT_EQ(outline[0].box, outline[1].box);
  EXPECT_GT(outline[0].stroke_width, outline[1].stroke_width);
  // Yellow's channels sum to 510, so a halo under 100 is nearly black.
  EXPECT_LT(outline[0].stroke.r + outline[0].stroke.g + outline[0].stroke.b, 100);
}

}  // namespace
}  // namespace quelt::game
