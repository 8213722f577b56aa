#pragma once
// The map between two adventure levels: the road through the ten stages with a sign where each
// begins, a marker for every level reached so far along it, the level to come animated, what the
// last level gave, and the play button.

#include <optional>

#include "game/play_clip.h"
#include "shell/shell.h"

namespace quelt::game {

struct MapView {
  int level = 1;  // the level to come
  long score = 0;
  std::optional<LevelReport> report;  // the level just won, if the map follows one
  bool enabled = true;                // false under the pause menu
};

// Where a level's marker stands on the map's road, and the plate with its name under it.
movie::Rect marker_box(int level);
movie::Rect marker_label_box(int level);

// Draws the map and its play button; true when play was clicked.
bool map_screen(shell::Shell& shell, const MapView& v);

}  // namespace quelt::game
