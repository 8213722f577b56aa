#pragma once
// The adventure's progress as the host keeps it: what a game opens with, read from the root
// variables the menu filled, and what it sends at a stage checkpoint and when the player saves.
//
// The stored values come back as text the player's machine may have damaged; each one is read
// into the range the game can play from, so a bad value never stops a game from opening.

#include <vector>

#include "game/rules/bombs.h"
#include "game/rules/score.h"
#include "platform/movie/movie.h"
#include "platform/movie/value.h"

namespace quelt::game {

// The most webs play leaves on a board: three unplanned webs and one planned web that fell on top
// of them.
inline constexpr int kMaxSavedWebs = 4;
inline constexpr int kMaxScore = 999'999'999;

struct Opening {
  int level = 1;           // 1 to 64; 1 is a new game (the start map)
  double time = kHalfBar;  // the bar of a resumed level: 1 to 192, a whole number
  int score = 0;           // 0 to kMaxScore
  int bombs = 0;           // 0 to kMaxCarriedBombs
  int webs = 0;            // 0 to kMaxSavedWebs
  bool operator==(const Opening&) const = default;
};

// `last_lev`, `last_time`, `last_score`, `last_bombs`, `last_cages` as the root holds them.
struct SavedValues {
  movie::Value level, time, score, bombs, webs;
};

// - level: its whole part, within 1 to 64 (a level above 64 is the last one, one below 1 or not
//   a number is 1);
// - time: its whole part, within 1 to 192 (a resumed level never opens lost); not a number: 96;
// - score: its whole part, within 0 to kMaxScore; not a number: 0;
// - bombs, webs: their whole parts, within 0 and their maxima; not a number: 0.
Opening read_opening(const SavedValues& saved);

// "setLevel" level, "setTime" "96", "setGameScore" "0".
std::vector<movie::Command> stage_checkpoint(int level);

// What Save on the pause menu sends, in its order: "setLevel", "setTime" (the bar as the movie
// writes a number), "setCages", "setBombs", "setGameScore".
std::vector<movie::Command> save_commands(int level, double time, int webs, int bombs, long score);

}  // namespace quelt::game
