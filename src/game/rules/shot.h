#pragma once
// The shot: which bug may go into which line, the trial push that tells whether a normal shot
// would match, and the push itself (power p: the line moves p cells, p bugs fall off the far end).

#include <optional>

#include "game/rules/board.h"
#include "game/rules/group_search.h"
#include "platform/movie/random.h"

namespace quelt::game {

// An allowed shot, ready to play.
struct Shot {
  Aim aim;
  int code = 0;           // the gun bug
  int power = 1;          // cells the line moves; 0 for the rainbow, which pushes nothing
  int lands_as = 0;       // the code the bug has on the board
  int destroy_color = 0;  // a destroying bug's target colour, else 0
  bool rainbow() const { return power == 0; }
  bool operator==(const Shot&) const = default;
};

// The groups a normal shot of `code` into `aim` would make: the line pushed by one with the bug
// in its entry, searched, and put back. The board is unchanged afterwards.
int trial_push(Board& board, GroupSearch& search, Aim aim, int code);

// The shot the rules allow for the gun bug `code` at `aim` with the pump's `power` (2 or 3, for
// a strong bug), or none when it is refused.
std::optional<Shot> plan_shot(Board& board, GroupSearch& search, Aim aim, int code, int power);

// Commits a push: the bug at distance k moves to k + p, the shot bug lands at p - 1, the cells
// before it are empty and the p bugs at the far end are gone.
void commit_push(Board& board, const Shot& shot, movie::RandomSource& random);

// The rainbow passing a bug: a new colour, the kind (plain, bomb) and the web kept.
void rainbow_recolor(Bug& bug, movie::RandomSource& random);

}  // namespace quelt::game
