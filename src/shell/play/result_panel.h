#pragma once
// The panels a game shows when a level or the whole game is over, in the dialogs' style: a panel
// with its title across the top, centred lines under it and an OK button at its foot.

#include <string>
#include <vector>

#include "platform/movie/scene.h"
#include "shell/shell.h"

namespace quelt::play {

struct PanelLine {
  std::string text;
  movie::Rect box;
  double size = 20;
  bool bold = false;
};

// Draws the panel on `box` with its title, its lines and the OK button on `ok`; true when OK was
// pressed.
bool result_panel(shell::Shell& shell, const movie::Rect& box, const std::string& title,
                  const std::vector<PanelLine>& lines, const movie::Rect& ok);

}  // namespace quelt::play
