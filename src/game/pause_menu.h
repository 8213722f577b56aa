#pragma once
// The pause menu of the adventure and the endless game: the main page with where the game
// stands, five pages of help (the last replays the lessons) and the settings.

#include <string>

#include "game/level_params.h"
#include "shell/shell.h"

namespace quelt::game {

// What the main page shows of the running game.
struct PauseInfo {
  std::string level;       // the level label
  long score = 0;
  double seconds = -1;     // seconds left on the bar at the current drain; negative: not shown
};

class PauseMenu {
 public:
  enum class Action { none, resume, save, lesson };

  explicit PauseMenu(Mode mode) : mode_(mode) {}

  void open(shell::Shell& shell);
  // Escape: resumes from the main page, goes back to it from the others.
  Action escape();
  // Draws the page and handles its widgets.
  Action tick(shell::Shell& shell, const PauseInfo& info);
  // The lesson a replay button asked for (with Action::lesson).
  const std::string& lesson() const { return lesson_; }

 private:
  enum class Page { main, help, options };
  Action main_page(shell::Shell& shell, const PauseInfo& info);
  Action help_page(shell::Shell& shell);
  void options_page(shell::Shell& shell);
  bool volume_row(shell::Shell& shell, const char* label, double y, double& x);

  Mode mode_;
  Page page_ = Page::main;
  int help_ = 1;  // 1 to 5
  double sound_x_ = 0, music_x_ = 0;
  std::string lesson_;
};

}  // namespace quelt::game
