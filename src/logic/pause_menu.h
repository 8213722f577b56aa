#pragma once
// The logic game's pause menu: the main page, the options page and the help page.

#include "platform/movie/scene.h"
#include "shell/shell.h"

namespace quelt::logic {

class PauseMenu {
 public:
  enum class Action { none, resume, restart, save_and_exit, lesson };

  // Opens on the main page, the sliders at the current volumes.
  void open(shell::Shell& shell);
  // Escape: resumes from the main page, goes back to it from the others.
  Action escape();
  // Draws the page and handles its widgets.
  Action tick(shell::Shell& shell);
  int page() const { return page_; }

 private:
  Action main_page(shell::Shell& shell);
  void options_page(shell::Shell& shell);
  Action help_page(shell::Shell& shell);
  // A label and a volume slider; true when it was let go, with the new volume in `volume`.
  bool volume_row(shell::Shell& shell, const char* label, double y, double& x, int& volume);

  int page_ = 1;
  double sound_x_ = 0, music_x_ = 0;  // the thumbs, in stage units
};

}  // namespace quelt::logic
