/*
 * Checks one board that uses every kind of word, then texts that must be refused, then the level
 * form with and without a bar.
 */
#include "game/fixture.h"

#include <gtest/gtest.h>

namespace quelt::game {
namespace {

// The last cell is 24, a bomb, which is allowed on the board but not in the gun.
const std::string kCells = "1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 24";

TEST(Fixture, ABoardWithItsWebsAndBugs) {
  const auto b = parse_board(kCells + " web=0,0 web=5,4 gun=13 next=10 clear");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->cells.size(), 36u);
  EXPECT_EQ(b->cells[35], 24);
  ASSERT_EQ(b->webs.size(), 2u);
  EXPECT_EQ(b->webs[1], (Cell{5, 4}));
  EXPECT_EQ(b->current, 13);
  EXPECT_EQ(b->next, 10);
  EXPECT_TRUE(b->clearing_first);
}

TEST(Fixture, WhatIsNoBoardOrLevel) {
  // Each text breaks one rule: too few cells, a 37th cell, column 6 where 5 is the last, a bomb in
  // the gun, a web without its row, and code 29 from the gap.
  for (const std::string& bad :
       {std::string("1 2 3"), kCells + " 4", kCells + " web=6,0", kCells + " gun=24", kCells + " web=1",
        std::string("1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / "
                    "4 2 3 4 5 6 / 3 4 5 6 7 29")})
    EXPECT_FALSE(parse_board(bad)) << bad;
  EXPECT_EQ(parse_level("64 191.5")->time, 191.5);
  EXPECT_EQ(parse_level("12")->level, 12);
  for (const char* bad : {"", "0", "x", "3 500", "3 1 2"}) EXPECT_FALSE(parse_level(bad)) << bad;
}

}  // namespace
}  // namespace quelt::game
