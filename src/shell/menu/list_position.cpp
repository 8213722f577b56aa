/*
 * Bounds scrolling and selection by total, which the caller keeps current, and scales the thumb to
 * match.
 */
#include "shell/menu/list_position.h"

#include <algorithm>

#include "shell/rounding.h"

namespace quelt::shell {

void ListPosition::up() { cur_pos = std::max(0, cur_pos - 1); }

void ListPosition::down() { cur_pos = std::max(0, std::min(total - kListRows, cur_pos + 1)); }

void ListPosition::click_row(int row) {
  if (row + cur_pos < total) rect_pos = row + cur_pos;
}

void ListPosition::after_delete() {
  // Deleting the only name leaves total at 0, so rect_pos goes from 0 to -1.
  if (rect_pos == total) --rect_pos;
  if (cur_pos + kListRows > total) cur_pos = std::max(0, cur_pos - 1);
}

Thumb ListPosition::thumb() const {
  // Returning here also keeps the divisor total - kListRows below above zero.
  if (total <= kListRows) return {kThumbTrackTop, kThumbTrackLength};
  const double length = round_half_up(kThumbTrackLength * kListRows / total);
  const double top = round_half_up(kThumbTrackTop + (kThumbTrackLength - length) * cur_pos / (total - kListRows));
  return {top, length};
}

}  // namespace quelt::shell
