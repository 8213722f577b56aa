#pragma once
// Steps shared by the logic game's scenario tests: reaching the game from the menu and aiming.

#include <string>

#include "scenario/scenario.h"

namespace quelt::scenario::logic {

// A stored player, the menu, the logic game's new-or-continue screen.
inline const std::string kToLogicChoice =
    "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\nframes 184\n"
    "press \"ИГРАТЬ\"\nframes 1\npress \"ЛОГИКА\"\nframes 2\n";

// A new logic game; with tutorials on, its lesson comes first.
inline const std::string kNewGame = kToLogicChoice + "press \"НОВАЯ ИГРА\"\nframes 2\n";

// A new logic game at level 1, past the lesson.
inline const std::string kLevelOne = kNewGame + "press \"Пропустить урок\"\nframes 2\n";

// The stage point 1.5 cells outside a line: side L, R, T or B; the board's cell (0, 0) is
// centred at (330, 80) and cells are 40 apart.
inline std::string point(char side, int line) {
  const int along = 40 * line;
  int x = 0, y = 0;
  switch (side) {
    case 'L': x = 270, y = 80 + along; break;
    case 'R': x = 750, y = 80 + along; break;
    case 'T': x = 330 + along, y = 20; break;
    default: x = 330 + along, y = 500; break;
  }
  return std::to_string(x) + " " + std::to_string(y);
}

// Aims, lets the gun arrive, shoots and lets the shot settle.
inline std::string shot(char side, int line) {
  const std::string p = point(side, line);
  return "mouse " + p + "\nframes 15\nclick " + p + "\nframes 6\n";
}

}  // namespace quelt::scenario::logic
