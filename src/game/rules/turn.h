#pragma once
// The turn machine: every phase a level goes through, read as one table (turn.cpp) of how long
// each lasts, what it does on its frames and what it does once it is over. A shot sets off the
// cascade: the push or the rainbow's flight, then gravity, refill and clearing steps until a
// step finds nothing; the next bug is then due, and the Gun phase begins, which the level plays
// itself until a shot, a win or a loss. The live lessons and the bot's look-ahead run their
// cascades on the same machine.

#include <optional>

#include "game/rules/board.h"
#include "game/rules/clearing.h"
#include "game/rules/gravity.h"
#include "game/rules/group_search.h"
#include "game/rules/shot.h"

namespace quelt::game {

enum class Phase {
  idle,      // no level started yet; a lesson's board before its first shot
  drop_in,   // a new board slides in from above, then waits while the game is paused
  clearing,  // a clearing step's animations and bomb blasts, 15 frames a wave
  gravity,   // the bugs above the gaps fall
  refill,    // new bugs drop into the gaps
  gun,       // the player aims and shoots; the level's own until a shot, a win or a loss
  push,      // a normal, strong or destroying shot slides into its line
  rainbow,   // the rainbow bug crosses its line
  fly_off,   // a won level's bugs fly off
  won,       // the level is over, its board empty; after the adventure's last level it comes at
             // once, without a fly-off
  lost,      // the bar ran out (the adventure only); nothing moves any more
};

// The lengths of the phases that last a given time, in frames.
inline constexpr int kDropFrames = 10;
inline constexpr int kFallFrames = 5;    // falls along y0 + (y1 - y0) x 0.04 f^2, f = 1 to 5
inline constexpr int kRefillFrames = 6;  // five 96-unit steps from 480 above, the sound on the 6th
inline constexpr int kPushFrames = 5;
inline constexpr int kRainbowFrames = 12;
inline constexpr int kFlyOffFrames = 40;

class Turn {
 public:
  // What a frame of the machine brings the level.
  enum class Moment {
    none,
    next_bug,    // the cascade is over and the Gun phase has begun: the next bug is due
    board_gone,  // a won level's bugs have flown off
  };

  // `instant_seed_bomb`: the endless game's seeds become bombs at once.
  explicit Turn(bool instant_seed_bomb = false) : instant_seed_bomb_(instant_seed_bomb) {}

  // The level's own moves: a new board drops in, the Gun phase begins on a board set by hand, a
  // won level flies off or ends at once, the bar runs out.
  void go(Phase phase);
  // Entering the Gun phase: `combos` 0 and the score the turn's points are counted from.
  void start_turn(int score);
  // An allowed shot starts its push or its flight.
  void fire(const Shot& shot, Events& events);
  // A clearing step without a shot before it (a board set by hand).
  Moment begin_clearing(Board& board, GroupSearch& search, PlayContext& ctx) {
    return clearing_step(board, search, 0, ctx);
  }
  // One frame of the phase; a phase that waits while paused does not end while `paused`.
  Moment frame(Board& board, GroupSearch& search, PlayContext& ctx, bool paused = false);

  Phase phase() const { return phase_; }
  // 1 on a phase's first frame after the one it began on, up to the phase's length; 0 all along a
  // phase that has none (clearing, gun, won, lost).
  int frame_in_phase() const { return frame_; }
  const std::optional<Shot>& shot() const { return shot_; }
  const Motion& motion() const { return motion_; }
  const ClearingStep& step() const { return step_; }
  bool operator==(const Turn&) const = default;

 private:
  struct Row;
  static const Row kPhases[];

  void enter(Phase phase);
  Moment clearing_step(Board& board, GroupSearch& search, int destroy_color, PlayContext& ctx);
  // What the phases do, as the table names them.
  bool animate(Board& board, GroupSearch& search, PlayContext& ctx);
  bool recolour(Board& board, GroupSearch& search, PlayContext& ctx);
  Moment clear(Board& board, GroupSearch& search, PlayContext& ctx);
  Moment fall(Board& board, GroupSearch& search, PlayContext& ctx);
  Moment fill(Board& board, GroupSearch& search, PlayContext& ctx);
  Moment clear_after_fill(Board& board, GroupSearch& search, PlayContext& ctx);
  Moment land(Board& board, GroupSearch& search, PlayContext& ctx);
  Moment gone(Board& board, GroupSearch& search, PlayContext& ctx);

  bool instant_seed_bomb_;
  Phase phase_ = Phase::idle;
  int frame_ = 0;
  std::optional<Shot> shot_;
  Motion motion_{};
  bool moved_ = false;
  ClearingStep step_;
  int combos_ = 0;
  int b_last_score_ = 0;
  bool bombexplode_ = false;
};

}  // namespace quelt::game
