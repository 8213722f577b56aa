#pragma once
// The rules a live lesson's practice board plays under. The lesson owns the gun and the
// pictures; the game that starts the lesson hands in its own rules for shots, pushes, matches,
// falls and refills.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/line.h"
#include "platform/movie/random.h"

namespace quelt::board {

class LiveRules {
 public:
  virtual ~LiveRules() = default;
  // The board to play on: n by n bug codes, row by row from the top, each row from the left.
  virtual void start(const std::vector<int>& cells, int n) = 0;
  // A shot of the bug `code` into the line `aim`; false when the rules refuse it.
  virtual bool shoot(Aim aim, int code) = 0;
  // One frame of the shot's result; new bugs draw from `random`, and the cues to sound this
  // frame are appended to `cues`. True once the board is ready for the next shot.
  virtual bool step(movie::RandomSource& random, std::vector<std::string>& cues) = 0;
  // What the board shows now, in the layout of `start`; 0 is an empty cell.
  virtual const std::vector<int>& cells() const = 0;
};

using LiveRulesMaker = std::function<std::unique_ptr<LiveRules>()>;

}  // namespace quelt::board
