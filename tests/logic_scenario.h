#pragma once
// Steps shared by the logic game's scenario tests: reaching the game from the menu and aiming.

#include <string>

#include "logic/testing/aim_point.h"
#include "scenario/scenario.h"

namespace quelt::scenario::logic {

// A stored player, the menu, the logic game's new-or-continue screen.
inline const std::string kToLogicChoice =
    "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\nframes 184\n"
    "press \"Играть\"\nframes 1\npress \"Логика\"\nframes 2\n";

// A new logic game; with tutorials on, its lesson comes first.
inline const std::string kNewGame = kToLogicChoice + "press \"Новая игра\"\nframes 2\n";

// A new logic game at level 1, past the lesson.
inline const std::string kLevelOne = kNewGame + "press \"Пропустить урок\"\nframes 2\n";

// The stage point 1.5 cells outside a line: side L, R, T or B.
inline std::string point(char side, int line) {
  const board::Side s = side == 'L'   ? board::Side::left
                        : side == 'R' ? board::Side::right
                        : side == 'T' ? board::Side::top
                                      : board::Side::bottom;
  const board::Point p = quelt::logic::testing::aim_point(s, line);
  return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

// Aims, lets the gun arrive, shoots and lets the shot settle.
inline std::string shot(char side, int line) {
  const std::string p = point(side, line);
  return "mouse " + p + "\nframes 15\nclick " + p + "\nframes 6\n";
}

}  // namespace quelt::scenario::logic
