#pragma once
// Boards and levels set by hand for test fixtures (quelt-headless's `board` and `level`
// directives): positions and moments a player cannot make in a few moves. Not a way to play.

#include <optional>
#include <string_view>

#include "game/rules/level_play.h"

namespace quelt::game {

// The root variables the directives write, read and cleared by the game's clip.
inline constexpr const char* kFixtureBoard = "fixture_board";
inline constexpr const char* kFixtureLevel = "fixture_level";

// A board: 36 codes row by row from the top, each row from the left (21-28 are bombs), then any
// of "web=C,R" (a full web on column C, row R), "gun=N" (the gun bug), "next=N" (the next bug,
// shown in its slot) and "clear" (a clearing step first). Nothing when the text is not one.
std::optional<Layout> parse_board(std::string_view text);

struct LevelFixture {
  int level = 1;
  std::optional<double> time;  // the bar at its start; none: the level's own
};
// "N" or "N T": the level to start at once, and the bar it starts with.
std::optional<LevelFixture> parse_level(std::string_view text);

}  // namespace quelt::game
