#pragma once
// The pause menu of the adventure and the endless game, on the shared one: the main page with
// where the game stands, five pages of help (the first with the controls, the last replaying the
// lessons) and the settings.

#include <string>

#include "game/rules/level_params.h"
#include "shell/play/pause_menu.h"
#include "shell/shell.h"

namespace quelt::game {

// What the main page shows of the running game.
struct PauseInfo {
  std::string level;  // the level label
  long score = 0;
  double seconds = -1;  // seconds left on the bar at the current drain; negative: not shown
};

class PauseMenu {
 public:
  enum class Action { none, resume, save, lesson };

  explicit PauseMenu(Mode mode);

  void open(shell::Shell& shell) { menu_.open(shell); }
  // Escape: resumes from the main page, goes back to it from the others.
  Action escape() { return act(menu_.escape()); }
  // Draws the page and handles its widgets.
  Action tick(shell::Shell& shell, const PauseInfo& info);
  // The lesson a replay button asked for (with Action::lesson).
  const std::string& lesson() const { return lesson_; }

 private:
  Action act(const play::PauseMenu::Choice& c);
  // The pictures and lines the shared pages leave to the game, over the page just drawn.
  void decorate(shell::Shell& shell, const PauseInfo& info) const;

  Mode mode_;
  play::PauseMenu menu_;
  std::string lesson_;
};

}  // namespace quelt::game
