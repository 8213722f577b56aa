#pragma once
// The panels a game shows when a level or the whole game is over: a panel of centred lines and an
// OK button under them.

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

// Draws the panel on `box` with its lines and the OK button on `ok`; true when OK was pressed.
bool result_panel(shell::Shell& shell, const movie::Rect& box, const std::vector<PanelLine>& lines,
                  const movie::Rect& ok);

}  // namespace quelt::play
