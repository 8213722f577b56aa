#pragma once
// The map between two adventure levels: a marker for every level reached so far along the way
// through the ten stages, the level to come animated, what the last level gave, and the play
// button.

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

// The stage point of a level's marker: the way winds across the map in rows of eight.
movie::Rect marker_box(int level);

// Draws the map and its play button; true when play was clicked.
bool map_screen(shell::Shell& shell, const MapView& v);

}  // namespace quelt::game
