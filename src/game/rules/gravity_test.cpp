/*
 * Checks one column through a fall and a refill, then a full board on which both must do nothing.
 */
#include "game/rules/gravity.h"

#include <gtest/gtest.h>

#include "game/rules/testing/scripted_random.h"

namespace quelt::game {
namespace {

Board full_board() {
  Board b;
  // The codes run from 1 to 8, so no cell is empty.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) b.at(i, j).code = 1 + (i + 2 * j) % 8;
  return b;
}

TEST(Gravity, ColumnKeepsItsOrderWithTheGapsOnTop) {
  Board b = full_board();
  // This leaves bugs in rows 0 and 3, which must land in rows 4 and 5 in the same order.
  for (int j : {1, 2, 4, 5}) b.at(3, j) = Bug{};
  b.at(3, 0).code = 5;
  b.at(3, 3).code = 7;
  Motion m;
  EXPECT_TRUE(gravity(b, m));
  EXPECT_EQ(b.at(3, 4).code, 5);
  EXPECT_EQ(b.at(3, 5).code, 7);
  EXPECT_EQ(m.from_row[3][4], 0);
  EXPECT_EQ(m.from_row[3][5], 3);
  for (int j = 0; j < 4; ++j) EXPECT_TRUE(b.at(3, j).empty());

  // Pairs of colour and rotation for rows 0 to 3 from the top; draws 1 to 4 become the colours 2
  // to 5.
  ScriptedRandom r{1, 0, 2, 0, 3, 0, 4, 0};
  EXPECT_TRUE(refill(b, m, r));
  EXPECT_TRUE(b.full());
  EXPECT_EQ(b.at(3, 0).code, 2);
  EXPECT_EQ(b.at(3, 3).code, 5);
  EXPECT_TRUE(m.fresh[3][0] && m.fresh[3][3] && !m.fresh[3][4]);
}

TEST(Gravity, FullBoardMovesNothing) {
  Board b = full_board();
  const Board before = b;
  Motion m;
  ScriptedRandom r;
  EXPECT_FALSE(gravity(b, m));
  EXPECT_FALSE(refill(b, m, r));
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_EQ(b.at(i, j).code, before.at(i, j).code);
}

}  // namespace
}  // namespace quelt::game
