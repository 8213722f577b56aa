#pragma once
// The levels of the two games: the adventure's 64 levels in 10 stages and the endless game's
// levels without end, what each one is called, its points scale and drain, where a game starts,
// and the values its rules are handed.

#include <string>

#include "config/stages.h"
#include "config/tuning_table.h"
#include "game/rules/level_params.h"

namespace quelt::game {

// The stages are the tuning catalogue's: its per-level keys and the menus know them too.
using config::adventure::first_of_stage;
using config::adventure::kLastLevel;
using config::adventure::kStages;
using config::adventure::overall_level;
using config::adventure::stage_of;
using config::adventure::stage_size;
using config::adventure::StageLevel;

// The level label of the heads-up display: "3-2" in the adventure, "17" in the endless game.
std::string lev_txt(Mode mode, int level);

// The points scale of the level after the one a game has just won: with n = stage + level in
// stage - 1 of the adventure level being opened, or n = the endless level just won, 400, 500,
// 600 for n = 1, 2, 3 and 600 + 25 x (n - 3) from 4 on. The first level of a game uses
// kFirstNextLev.
inline constexpr double kFirstNextLev = 300;
double next_lev_after(int n);
// The adventure level's scale when opened from the map (every level but a new game's first).
double adventure_next_lev(int level);

// The bar's drain per frame: 0.033 x the level's speed factor.
double tick(const config::TuningTable& t, int level);

// The level an endless game opens at: the text's "start_level" as a whole number from 1 to
// kMaxEndlessStart (a fraction counts by its whole part, anything below 1 or unreadable is 1).
inline constexpr int kMaxEndlessStart = 1'000'000;
int endless_start_level(const config::TuningTable& t);
// The level an adventure game opens at, from the level it was handed: a saved level of 1 gives
// way to the text's "start_level" (whole, 1 to 64) when it has one.
int adventure_start_level(const config::TuningTable& t, int saved_level);

// What the rules of an adventure level are told. `first_of_new_game` places every drawn bomb;
// `time`, `carried_bombs` and `webs` come from the game (a resumed level keeps its saved time).
LevelParams adventure_params(const config::TuningTable& t, int level, bool first_of_new_game, double time,
                             int carried_bombs, int webs);
// ... of an endless level: `first_of_game` places every drawn bomb of level 1's row.
LevelParams endless_params(const config::TuningTable& t, int level, double next_lev, bool first_of_game,
                           int carried_bombs);

}  // namespace quelt::game
