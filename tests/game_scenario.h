#pragma once
// Steps shared by the adventure's and the endless game's scenario tests: reaching a game from the
// menu, boards for the `board` fixture, aiming, and reading the bar and the score from a dump.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace quelt::scenario::game {

// A stored player and the main menu; the setup lines come first.
inline std::string to_menu(const std::string& setup = {}) {
  return "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\n" + setup + "frames 184\n";
}

inline const std::string kAdventureChoice = "press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\n";
inline const std::string kEndless = "press \"Играть\"\nframes 1\npress \"Бесконечная игра\"\nframes 2\n";

// A new adventure from its start map to the first level's play, past the lessons and the start
// panel.
inline const std::string kNewAdventure = kAdventureChoice +
                                         "press \"Новая игра\"\nframes 3\npress \"Играть\"\n"
                                         "frames 3\npress \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 60\n";

// A board without two like neighbours anywhere, but for column 0: a bug of colour 2 shot from the
// left into row 2 stands between two more and makes a group of exactly three.
inline const std::string kGroupFromTheLeft =
    "1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 8 gun=2 next=3";

// The stage point 2.5 cells outside a line: side L, R, T or B; cell [0][0] is centred at
// (250, 140) and cells are 60 apart.
inline std::string point(char side, int line) {
  const int along = 60 * line;
  int x = 0, y = 0;
  switch (side) {
    case 'L': x = 100, y = 140 + along; break;
    case 'R': x = 700, y = 140 + along; break;
    case 'T': x = 250 + along, y = 0; break;
    default: x = 250 + along, y = 570; break;
  }
  return std::to_string(x) + " " + std::to_string(y);
}

// Aims and lets the gun arrive; then the shot.
inline std::string aim(char side, int line) { return "mouse " + point(side, line) + "\nframes 12\n"; }
inline std::string shoot(char side, int line) { return "click " + point(side, line) + "\n"; }

// The bar's units in a dump (the height of its fill), 0 when it is empty.
inline double bar(const std::vector<Line>& dump) {
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == "bar") return l.number(3);
  return 0;
}

// The score shown under "ОЧКИ".
inline std::optional<long> score(const std::vector<Line>& dump) {
  for (size_t i = 0; i + 1 < dump.size(); ++i)
    if (dump[i].kind == "text" && dump[i].field(4) == "ОЧКИ" && dump[i + 1].kind == "text")
      return std::lround(dump[i + 1].number(4));
  return std::nullopt;
}

// The sprites of an art in a dump.
inline int count_art(const std::vector<Line>& dump, const std::string& art) {
  int n = 0;
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == art) ++n;
  return n;
}

}  // namespace quelt::scenario::game
