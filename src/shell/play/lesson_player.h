#pragma once
// A lesson shown over a game: a demonstration board, a practice board, and the panels around
// them. A game plays lessons through a LessonPlayer on its clip; the lessons themselves are made
// by name through the shell (Shell::make_lesson), so no game depends on how they are built.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/live_rules.h"
#include "shell/shell.h"

namespace quelt::play {

class Lesson {
 public:
  enum class Outcome {
    running,
    next,      // the completion button of a lesson with a successor
    finished,  // the completion button at the end of a chain
    skipped,   // the skip button
  };
  virtual ~Lesson() = default;
  // One frame: the lesson handles the pointer and the host's flags and draws itself on top.
  virtual Outcome tick(shell::Shell& shell) = 0;
  // The lesson that follows this one in its chain, or empty.
  virtual std::string_view next() const { return {}; }
};

// The lesson slot of a game clip. A chain's lessons follow each other on it; the end of the chain
// or a skip calls `tutor_complete` once, clears it, and empties the slot.
class LessonPlayer {
 public:
  // Replaces whatever lesson is showing. `tutor_complete` may be empty (replays from a help page).
  // The live lessons of the chain play under the rules `rules` makes, the game's own; without a
  // maker their boards only push their lines.
  void start(std::string_view name, shell::Shell& shell, std::function<void()> tutor_complete = {},
             board::LiveRulesMaker rules = {});
  bool active() const { return lesson_ != nullptr; }
  void tick(shell::Shell& shell);

 private:
  std::unique_ptr<Lesson> lesson_;
  std::function<void()> tutor_complete_;
  board::LiveRulesMaker rules_;
};

}  // namespace quelt::play
