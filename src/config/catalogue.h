#pragma once
// Typed lookups of every key the games and the sound cues read from the tuning tables, each with
// the default its reader uses when the key is missing.
//
// A lookup whose default is a value returns that value. Where a missing key makes the reader do
// something else (no tutorial, no bombs, the fallback generator...), the lookup returns nothing
// and the comment says what the reader does instead. A table that has not arrived yet is an
// empty TuningTable here: every lookup finds nothing.
//
// Numbers come back as the movie holds them (doubles); converting them to whole numbers is the
// reader's rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/tuning_table.h"

namespace quelt::config {

// Keys common to the adventure and the endless tables.

// The level that introduces each special bug: its tutorial opens on reaching exactly this level,
// and the fallback generator offers the bug from it on. Missing: no tutorial, and the fallback
// generator counts the level as reached.
std::optional<double> rainbow_lev(const TuningTable& t);
std::optional<double> universal_lev(const TuningTable& t);
std::optional<double> destroyer_lev(const TuningTable& t);

// Chance, 0 to 1, that a planned web falls when its timer runs out. Missing: every one falls.
std::optional<double> base_web(const TuningTable& t);

namespace adventure {

// The name of a per-level key of stage S, level L in stage: prefix + S + "_" + L.
std::string level_key(std::string_view prefix, int stage, int level_in_stage);

// The level a new game begins at, replacing a saved level of 1. Missing: the saved level stands.
std::optional<double> start_level(const TuningTable& t);

// Background picture, 1 to 7. Missing: the built-in picture table.
std::optional<double> level_fon(const TuningTable& t, int stage, int level_in_stage);

// Chances of a strong, rainbow, universal and destroying next bug, in that order, as written
// (normally four). Missing: the fallback generator.
std::optional<std::vector<double>> level_prob(const TuningTable& t, int stage, int level_in_stage);

// Bomb factor K of the level start. Missing: no bombs are added (and nothing is drawn).
std::optional<double> level_bombs(const TuningTable& t, int stage, int level_in_stage);

// Chance of an unplanned web at each check. Missing: no unplanned webs.
std::optional<double> level_web(const TuningTable& t, int stage, int level_in_stage);

// Speed factor of the draining time bar. Missing: 1.
inline constexpr double kDefaultTick = 1.0;
double level_tick(const TuningTable& t, int stage, int level_in_stage);

}  // namespace adventure

namespace endless {

// The rows of the endless table are numbered from 1 and repeat: the probability rows every 80
// levels, the bomb, web and background rows every `levels_count` levels. The lookups below take
// the endless level (1, 2, ...) and pick the row themselves.
inline constexpr int kProbRows = 80;

// The level every endless game begins at. Missing: 1.
inline constexpr double kDefaultStartLevel = 1;
double start_level(const TuningTable& t);

// Rows of the bomb, web and background tables. Missing (or not a whole number from 1 up): 80.
inline constexpr int kDefaultLevelsCount = 80;
int levels_count(const TuningTable& t);

// The row of `level` in a table of `rows` rows: ((level - 1) mod rows) + 1.
int row_of(int level, int rows);

// As in the adventure table; missing: the fallback generator.
std::optional<std::vector<double>> level_prob(const TuningTable& t, int level);
// Missing: no bombs are added.
std::optional<double> level_bombs(const TuningTable& t, int level);
// Missing: no unplanned webs.
std::optional<double> level_web(const TuningTable& t, int level);
// Background picture and bar colour, 1 to 7. Missing: 1 + ((level - 1) mod 7).
double level_fon(const TuningTable& t, int level);

}  // namespace endless

namespace volume {

// Loudness of a cue or music name in per cent, from the key cue + "_vol" ("bugs_hit_1_vol",
// "Music_Menu_vol"). What a cue without a key does belongs to the cue functions.
std::optional<double> cue_volume(const TuningTable& t, std::string_view cue);

}  // namespace volume

}  // namespace quelt::config
