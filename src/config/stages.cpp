/*
 * Converts between an overall level and its stage and level in stage, all from one table of stage
 * sizes, whose entries must add up to kLastLevel (4 + 5 + 6 + 7 * 7 = 64).
 */
#include "config/stages.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quelt::config::adventure {

namespace {
constexpr std::array<int, kStages> kStageSizes{4, 5, 6, 7, 7, 7, 7, 7, 7, 7};
}  // namespace

int stage_size(int stage) { return stage >= 1 && stage <= kStages ? kStageSizes[static_cast<size_t>(stage - 1)] : 0; }

StageLevel stage_of(int level) {
  level = std::clamp(level, 1, kLastLevel);
  StageLevel s;
  for (int n = 1; n < level; ++n) {
    // For level 5, three steps lead to 1-4; the fourth finds stage 1 full and opens 2-1.
    if (s.level_in_stage < stage_size(s.stage)) {
      ++s.level_in_stage;
    } else {
      ++s.stage;
      s.level_in_stage = 1;
    }
  }
  return s;
}

int overall_level(StageLevel s) {
  int level = s.level_in_stage;
  // Adds the full stages before this one: 3-2 is 2 + 4 + 5 = 11.
  for (int st = 1; st < s.stage; ++st) level += stage_size(st);
  return level;
}

bool first_of_stage(int level) { return stage_of(level).level_in_stage == 1; }

std::string level_name(int level) {
  const StageLevel s = stage_of(level);
  return std::to_string(s.stage) + "-" + std::to_string(s.level_in_stage);
}

}  // namespace quelt::config::adventure
