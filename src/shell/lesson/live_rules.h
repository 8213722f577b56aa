#pragma once
// The rules a live lesson's practice board plays under: the adventure game's shots, pushes,
// matches, falls and refills. The adventure game registers its own; until it has, a live board
// only pushes its lines.

#include <functional>
#include <memory>

#include "shell/lesson/lesson_board.h"
#include "shell/shell.h"

namespace quelt::lesson {

class LiveRules {
 public:
  virtual ~LiveRules() = default;
  // The board to play on: n by n codes, row by row from the top.
  virtual void start(const Layout& cells, int n) = 0;
  // A shot of the bug `code`; false when the rules refuse it (the lesson then plays "bad_move").
  virtual bool shoot(Side side, int line, int code) = 0;
  // One frame of the shot's result; true once the board is ready for the next shot.
  virtual bool step(shell::Shell& shell) = 0;
  // What the board shows now.
  virtual const Layout& cells() const = 0;
};

using LiveRulesMaker = std::function<std::unique_ptr<LiveRules>()>;

// The adventure game calls this once at start-up; an empty maker brings back the pushing board.
void set_live_rules(LiveRulesMaker maker);
std::unique_ptr<LiveRules> make_live_rules();

}  // namespace quelt::lesson
