#include "board/line.h"

#include <gtest/gtest.h>

#include "board/glide.h"

namespace quelt::board {
namespace {

TEST(Line, TheKthCellCountsFromTheEntryForEveryBoardSize) {
  struct Case {
    Aim aim;
    int k, n;
    Cell cell;
  } cases[] = {
      {{Side::left, 2}, 0, 10, {0, 2}},  {{Side::left, 2}, 9, 10, {9, 2}}, {{Side::right, 2}, 0, 10, {9, 2}},
      {{Side::right, 7}, 9, 10, {0, 7}}, {{Side::top, 3}, 1, 4, {3, 1}},   {{Side::bottom, 3}, 0, 4, {3, 3}},
      {{Side::bottom, 0}, 2, 3, {0, 0}}, {{Side::right, 1}, 1, 3, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cell_of(c.aim, c.k, c.n), c.cell) << "k " << c.k << " of line " << c.aim.line << ", n " << c.n;
    EXPECT_TRUE(on_line(c.aim, c.cell));
    EXPECT_EQ(index_of(c.aim, c.cell, c.n), c.k);
  }
  EXPECT_FALSE(on_line({Side::left, 2}, {2, 3}));
  EXPECT_FALSE(on_line({Side::top, 2}, {3, 2}));
}

TEST(Line, PlacesOffTheBoardAndBetweenCells) {
  // A bug entering a 4 by 4 board of 60-unit cells from the right, 1.5 cells out.
  const Point in = place_of({Side::right, 1}, -1.5, 4, 60);
  EXPECT_DOUBLE_EQ(in.x, 270);
  EXPECT_DOUBLE_EQ(in.y, 60);
  const Point half = place_of({Side::top, 2}, 0.5, 4, 60);
  EXPECT_DOUBLE_EQ(half.x, 120);
  EXPECT_DOUBLE_EQ(half.y, 30);
}

TEST(Glide, BugsComeFromTheCellBehindAndTheNewOneFromOutside) {
  EXPECT_DOUBLE_EQ(glide_place(0, 0), -1.5);
  EXPECT_DOUBLE_EQ(glide_place(3, 0), 2);
  EXPECT_DOUBLE_EQ(glide_place(10, 0.5), 9.5);  // the pushed-off bug leaving a 10-cell line
  for (int k = 0; k <= 4; ++k) EXPECT_DOUBLE_EQ(glide_place(k, 1), k);
  const Glide g{true, {Side::bottom, 2}, 0.3};
  EXPECT_TRUE(g.moves({2, 0}));
  EXPECT_FALSE(g.moves({1, 2}));
  EXPECT_FALSE((Glide{false, {Side::bottom, 2}, 1}.moves({2, 0})));

  // A push from the right into row 1 of a 4 by 4 board of 60-unit cells, as it starts: every bug
  // still stands where it came from.
  const Glide push{true, {Side::right, 1}, 0};
  const Point entering = push.place({3, 1}, 4, 60), second = push.place({2, 1}, 4, 60),
              still = push.place({0, 0}, 4, 60);
  EXPECT_DOUBLE_EQ(entering.x, 270);
  EXPECT_DOUBLE_EQ(second.x, 180);
  EXPECT_DOUBLE_EQ(still.x + still.y, 0);
  EXPECT_DOUBLE_EQ(push.pushed_off(4, 60).x, 0);
  EXPECT_DOUBLE_EQ(push.pushed_off(4, 60).y, 60);
}

}  // namespace
}  // namespace quelt::board
