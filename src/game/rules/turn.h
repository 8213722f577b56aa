#pragma once
// The turn after a shot: the push or the rainbow's flight, then gravity, refill and clearing
// steps until a step finds nothing; `combos` counts the steps that found groups. The game and
// the live lessons both run their cascades through it.

#include <optional>

#include "game/rules/board.h"
#include "game/rules/clearing.h"
#include "game/rules/gravity.h"
#include "game/rules/group_search.h"
#include "game/rules/shot.h"

namespace quelt::game {

class Turn {
 public:
  enum class Stage { idle, clearing, gravity, refill, push, rainbow };

  // `instant_seed_bomb`: the endless game's seeds become bombs at once.
  explicit Turn(bool instant_seed_bomb = false) : instant_seed_bomb_(instant_seed_bomb) {}

  // Entering the Gun phase: `combos` 0 and the score the turn's points are counted from.
  void start_turn(int score);
  // An allowed shot starts its push or its flight.
  void fire(const Shot& shot, Events& events);
  // A clearing step without a shot before it (a level's first, or a board set by hand).
  void begin_clearing(Board& board, GroupSearch& search, PlayContext& ctx) { clearing(board, search, 0, ctx); }
  // One frame; true on the frame the cascade ends (the next bug is due).
  bool frame(Board& board, GroupSearch& search, PlayContext& ctx);

  Stage stage() const { return stage_; }
  int frame_in_stage() const { return frame_; }
  const std::optional<Shot>& shot() const { return shot_; }
  const Motion& motion() const { return motion_; }
  const ClearingStep& step() const { return step_; }

 private:
  void clearing(Board& board, GroupSearch& search, int destroy_color, PlayContext& ctx);
  void enter(Stage s);

  bool instant_seed_bomb_;
  Stage stage_ = Stage::idle;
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
