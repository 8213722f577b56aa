/*
 * Checks the bomb counts on both sides of each threshold with scripted draws, and the size and
 * order of a neighbourhood at a corner, an edge and mid-board.
 */
#include "game/rules/bombs.h"

#include <gtest/gtest.h>

#include "game/rules/testing/scripted_random.h"

namespace quelt::game {
namespace {

TEST(Bombs, LevelStartCountFromTheFactor) {
  struct Case {
    int r, bombs;
  };
  for (const Case& c :
       {Case{0, 3}, Case{9, 3}, Case{10, 2}, Case{39, 2}, Case{40, 1}, Case{99, 1}, Case{100, 0}, Case{999, 0}}) {
    // A factor of 10 gives draws from 0 to 999, so 999 is the highest r that can come.
    ScriptedRandom r{c.r};
    EXPECT_EQ(draw_level_bombs(10.0, r), c.bombs) << "r = " << c.r;
  }
  ScriptedRandom r{0};
  EXPECT_EQ(draw_level_bombs(std::nullopt, r), 0);
  EXPECT_EQ(draw_level_bombs(0.5, r), 3) << "a factor of 0.5 draws from 0 to 49";
}

TEST(Bombs, AtMostTwoUnlessAllArePlaced) {
  LevelParams p;
  p.carried_bombs = 2;
  EXPECT_EQ(bombs_to_place(p, 3), 2);
  p.carried_bombs = 0;
  EXPECT_EQ(bombs_to_place(p, 1), 1);
  p.all_bombs = true;
  EXPECT_EQ(bombs_to_place(p, 3), 3);
}

TEST(Bombs, NeighbourhoodIsClippedAtTheEdges) {
  Board b;
  Cell around[8];
  EXPECT_EQ(neighbourhood(b, {0, 0}, around), 3);
  EXPECT_EQ(neighbourhood(b, {0, 3}, around), 5);
  ASSERT_EQ(neighbourhood(b, {2, 2}, around), 8);
  // The centre is skipped, so index 3 opens column 2 and index 7 is the last of column 3.
  EXPECT_EQ(around[0], (Cell{1, 1}));
  EXPECT_EQ(around[1], (Cell{1, 2}));
  EXPECT_EQ(around[3], (Cell{2, 1}));
  EXPECT_EQ(around[7], (Cell{3, 3}));
}

}  // namespace
}  // namespace quelt::game
