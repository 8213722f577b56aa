#pragma once
// The greedy choice of a shot: every shot the rules allow with the gun bug (and with the next bug,
// after a swap), each strong bug at both pump powers, played out with its whole cascade on a copy
// of the board; the one with the most points wins. The refills of the look-ahead draw from the
// bot's own source, never from the game's, so looking does not change what the game draws.

#include <optional>

#include "game/board.h"
#include "game/group_search.h"
#include "game/turn.h"
#include "platform/movie/random.h"

namespace quelt::bot {

struct Choice {
  game::Aim aim;
  int power = 1;      // 3: hold the pump until it reaches its second level
  bool swap = false;  // swap the gun bug with the next one first
  int points = 0;     // the look-ahead's points for the shot and its cascade
};

class ShotChooser {
 public:
  explicit ShotChooser(uint64_t seed) : lookahead_(seed) {}

  // `next`: the bug in the slot when a swap is possible. Nothing when no shot is allowed.
  std::optional<Choice> choose(const game::Board& board, int current, std::optional<int> next, bool endless);

  // The points of one allowed shot and its cascade, played out on a copy of `board`.
  int points_of(const game::Board& board, const game::Shot& shot, bool endless);

 private:
  movie::SeededRandom lookahead_;
  game::GroupSearch search_;
};

}  // namespace quelt::bot
