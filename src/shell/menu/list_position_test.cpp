#include "shell/menu/list_position.h"

#include <gtest/gtest.h>

namespace quelt::shell {
namespace {

TEST(ListPosition, TwelveNamesScrollWithTheThumbAndStopAtFour) {
  ListPosition p;
  p.total = 12;
  EXPECT_EQ(p.thumb(), (Thumb{222, 85}));
  for (int i = 0; i < 3; ++i) p.down();
  EXPECT_EQ(p.cur_pos, 3);
  EXPECT_EQ(p.thumb(), (Thumb{254, 85}));  // 222 + 42 * 3 / 4 = 253.5, halves up
  p.down();
  p.down();
  EXPECT_EQ(p.cur_pos, 4);
  EXPECT_EQ(p.thumb(), (Thumb{264, 85}));
  EXPECT_FALSE(p.bar_visible());  // the first name, selected on entry, has scrolled away
  p.up();
  EXPECT_EQ(p.cur_pos, 3);
}

TEST(ListPosition, ShortListsFillTheTrackAndNeverScroll) {
  for (int total : {0, 1, 8}) {
    ListPosition p;
    p.total = total;
    p.down();
    p.up();
    p.up();
    EXPECT_EQ(p.cur_pos, 0);
    EXPECT_EQ(p.thumb(), (Thumb{222, 127})) << total;
  }
}

TEST(ListPosition, ClickSelectsOnlyListedRowsAndTheBarFollows) {
  ListPosition p;
  p.total = 10;
  p.down();
  p.click_row(2);
  EXPECT_EQ(p.rect_pos, 3);
  EXPECT_EQ(p.bar_top(), 249);
  p.click_row(7);
  EXPECT_EQ(p.rect_pos, 8);
  p.total = 3;
  p.cur_pos = 0;
  p.click_row(3);
  EXPECT_EQ(p.rect_pos, 8) << "an empty row selects nothing";
}

TEST(ListPosition, DeleteRules) {
  struct Case {
    int cur, rect, total_after;
    int cur_expect, rect_expect;
  };
  const Case cases[] = {
      {0, 0, 0, 0, -1},    // the only name: nothing selected
      {0, 2, 2, 0, 1},     // the last row: the one above is selected
      {0, 0, 4, 0, 0},     // another row: the selection stays
      {4, 11, 11, 3, 10},  // scrolled to the end: the view steps up
      {2, 5, 11, 2, 5},    // the view still holds eight
      {3, 5, 11, 3, 5},    // the view ends exactly at the last name: it stays
  };
  for (const Case& c : cases) {
    ListPosition p{c.cur, c.rect, c.total_after};
    p.after_delete();
    EXPECT_EQ(p.cur_pos, c.cur_expect) << c.cur << "," << c.rect << "," << c.total_after;
    EXPECT_EQ(p.rect_pos, c.rect_expect) << c.cur << "," << c.rect << "," << c.total_after;
  }
}

}  // namespace
}  // namespace quelt::shell
