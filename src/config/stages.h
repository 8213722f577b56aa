#pragma once
// The adventure's 64 levels in 10 stages: where a level lies and what it is called ("3-2"), for
// the per-level keys of the tuning tables, the game and the menu that offers to continue it.

#include <string>

namespace quelt::config::adventure {

inline constexpr int kStages = 10;
inline constexpr int kLastLevel = 64;

// The level sizes of the stages: 4, 5, 6, then 7 each.
int stage_size(int stage);

struct StageLevel {
  int stage = 1;           // `lv`
  int level_in_stage = 1;  // `slv`
  bool operator==(const StageLevel&) const = default;
};

// The stage and level in stage of an overall level 1 to 64, as the map finds them by walking
// from 1-1; a level outside 1 to 64 is taken as the nearest of them.
StageLevel stage_of(int level);
// The overall level of a stage and level in stage (both within the adventure).
int overall_level(StageLevel s);
// True for the first level of a stage, where the map saves the stage checkpoint.
bool first_of_stage(int level);

// Stage and level in stage joined by "-": "3-2".
std::string level_name(int level);

}  // namespace quelt::config::adventure
