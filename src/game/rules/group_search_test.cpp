/*
 * Checks what the group search counts and which bug it marks as the seed. The boards are empty
 * except for the bugs a case puts down, so no other bug can join a group or form one of its own.
 */
#include "game/rules/group_search.h"

#include <gtest/gtest.h>

#include "game/rules/testing/test_boards.h"

namespace quelt::game {
namespace {

// An empty board, so that only the bugs a case puts down can meet.
std::vector<int> quiet() { return std::vector<int>(36, 0); }

TEST(GroupSearch, AnLOfFiveMakesItsFourthVisitedBugTheSeed) {
  auto cells = quiet();
  // Column 1 rows 1 to 3, then along row 3 to columns 2 and 3. Visiting order: [1][1] first,
  // then down: [1][2], [1][3], then right from [1][3]: [2][3], [3][3].
  for (auto [i, j] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}) put(cells, i, j, 1);
  GroupSearch s;
  EXPECT_EQ(s.check_balls(board_of(cells)), 5);
  int seeds = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) seeds += s.seed(i, j);
  // A group marks just its fourth visited bug, however long it is.
  EXPECT_EQ(seeds, 1);
  EXPECT_TRUE(s.seed(2, 3));
  EXPECT_EQ(s.r(3, 3), 5);
}

// `row` is laid along the top row from column 0, so it can hold at most six bugs; `what` is
// printed when the case fails.
struct RowCase {
  std::vector<int> row;
  int found;
  const char* what;
};

class GroupRows : public testing::TestWithParam<RowCase> {};

TEST_P(GroupRows, Row) {
  auto cells = quiet();
  const RowCase& c = GetParam();
  for (size_t k = 0; k < c.row.size(); ++k) put(cells, static_cast<int>(k), 0, c.row[k]);
  GroupSearch s;
  const Board b = board_of(cells);
  EXPECT_EQ(s.check_balls(b), c.found) << c.what;
}

// The result adds up the groups, so shared bugs count again: in 8 9 9 7 the eight takes both
// universal bugs for 3, the seven takes them too for another 3, and the total is 6. Three
// universal bugs give 0 because none of them may start a group.
INSTANTIATE_TEST_SUITE_P(Rows, GroupRows,
                         testing::Values(RowCase{{2, 9, 2}, 3, "a universal bug between two of a colour"},
                                         RowCase{{1, 1, 9, 4, 4}, 6, "one universal bug in a red and a green group"},
                                         RowCase{{9, 9, 9}, 0, "universal bugs alone"},
                                         RowCase{{1, 9, 9}, 3, "one plain bug with two universal bugs"},
                                         RowCase{{8, 9, 8}, 3, "the eighth colour through a universal bug"},
                                         RowCase{{8, 9, 9, 7}, 6, "a universal pair joins the groups on both sides"},
                                         RowCase{{23, 3, 33}, 3, "bombs and landed destroying bugs by their colour"},
                                         RowCase{{1, 1}, 0, "a pair"}));

TEST(GroupSearch, UniversalSeedTakesItsGroupsColour) {
  auto cells = quiet();
  for (int k = 0; k < 4; ++k) put(cells, k, 0, 3);
  // Replaces the last of the four threes, so that the fourth bug visited is the universal one.
  put(cells, 3, 0, 9);
  GroupSearch s;
  EXPECT_EQ(s.check_balls(board_of(cells)), 4);
  EXPECT_TRUE(s.seed(3, 0));
  EXPECT_EQ(s.morph(3, 0), 3);
}

}  // namespace
}  // namespace quelt::game
