#pragma once
// The player list's view: eight rows of 20 units from y = 209, the selection bar over the
// selected row and the scroll thumb on a 127-unit track from y = 222.

namespace quelt::shell {

inline constexpr int kListRows = 8;
inline constexpr double kListTop = 209;
inline constexpr double kRowHeight = 20;
inline constexpr double kThumbTrackTop = 222;
inline constexpr double kThumbTrackLength = 127;

struct Thumb {
  double top = 0;
  double length = 0;
  bool operator==(const Thumb&) const = default;
};

struct ListPosition {
  int cur_pos = 0;   // the first name shown
  int rect_pos = 0;  // the selected name, -1 for none
  int total = 0;     // names in the list

  void up();
  void down();
  // A click on the row `row` of the view (0 at the top): selects the name there, if any.
  void click_row(int row);
  // After the selected name was taken out of the list and `total` set to the new length.
  void after_delete();

  bool bar_visible() const { return cur_pos <= rect_pos && rect_pos <= cur_pos + kListRows - 1; }
  double bar_top() const { return kListTop + kRowHeight * (rect_pos - cur_pos); }
  Thumb thumb() const;
};

}  // namespace quelt::shell
