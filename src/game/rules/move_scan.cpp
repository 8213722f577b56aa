#include "game/rules/move_scan.h"

#include "game/rules/shot.h"

namespace quelt::game {

Aim scan_entry(int e, int n) {
  static constexpr Side order[4] = {Side::left, Side::right, Side::top, Side::bottom};
  return {order[e / n], e % n};
}

double hint_angle(Side side) {
  switch (side) {
    case Side::left: return -90;
    case Side::right: return 90;
    case Side::top: return 0;
    case Side::bottom: return 180;
  }
  return 0;
}

void MoveScan::start() {
  result_.fill(-1);
  pos_ = 0;
  check_status_ = 0;
  // A scan run again after a web falls must not leave a hint on a line the web has locked.
  hint_.reset();
}

MoveScan::Step MoveScan::frame(Board& board, GroupSearch& search, int code, std::optional<Aim>& first) {
  first.reset();
  if (pos_ < 0) return Step::done;
  const int entries = 4 * board.size();
  if (pos_ >= entries) {
    pos_ = -1;
    return check_status_ == 0 ? Step::no_move : Step::done;
  }
  // A strong bug is scanned as the plain bug of its colour; rainbow and destroying find nothing.
  const int as = code % 10;
  for (int k = 0; k < kScanPerFrame && pos_ < entries; ++k, ++pos_) {
    const Aim a = scan_entry(pos_, board.size());
    const int n = (as == 0 || board.locked(a)) ? 0 : trial_push(board, search, a, as);
    result_[pos_] = n;
    check_status_ += n;
    if (n > 0) {
      hint_ = a;
      if (!first) first = a;
    }
  }
  return Step::running;
}

}  // namespace quelt::game
