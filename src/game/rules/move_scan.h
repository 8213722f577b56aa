#pragma once
// The move scan (`start_check`): which of the 24 entries a normal shot of the gun bug would
// match, three entries a frame so that no frame carries more than three trial pushes, then a
// final step. The last allowed entry becomes the hint; no allowed entry at all calls for help.

#include <array>
#include <optional>

#include "game/rules/board.h"
#include "game/rules/group_search.h"

namespace quelt::game {

inline constexpr int kEntries = 24;
inline constexpr int kScanPerFrame = 3;

// Entry e of the scan's order: from the left rows 0 to 5, from the right rows 0 to 5, from the
// top columns 0 to 5, from the bottom columns 0 to 5 (for a board of n: n of each).
Aim scan_entry(int e, int n);

// The hint's arrow on the entry cell, pointing into the line.
double hint_angle(Side side);

class MoveScan {
 public:
  enum class Step { running, done, no_move };

  void start();
  void stop() { pos_ = -1; }
  bool running() const { return pos_ >= 0; }

  // One frame: three entries, or the final step. `no_move` once, from the final step, when no
  // entry was allowed (`check_status` 0). `first` is the first of this frame's entries that was
  // allowed: a hint asked for before the scan shows that one, not the frame's last.
  Step frame(Board& board, GroupSearch& search, int code, std::optional<Aim>& first);

  int check_status() const { return check_status_; }
  std::optional<Aim> hint() const { return hint_; }
  void forget_hint() { hint_.reset(); }
  // An entry's result: -1 not yet scanned, 0 not allowed, else the groups' size.
  int result(int e) const { return result_[e]; }
  bool operator==(const MoveScan&) const = default;

 private:
  std::array<int, std::size_t{4} * Board::kMax> result_{};
  int pos_ = -1;
  int check_status_ = 0;
  std::optional<Aim> hint_;
};

}  // namespace quelt::game
