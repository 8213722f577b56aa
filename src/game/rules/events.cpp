/*
 * Turns sound and blast numbers into cue names, pulling a number out of range to the nearest name.
 */
#include "game/rules/events.h"

#include <algorithm>

namespace quelt::game {

namespace {
// `k` counts from 0, so 2 and anything above it give the third name.
std::string_view pick(const std::string_view (&names)[3], int k) { return names[std::clamp(k, 0, 2)]; }
}  // namespace

std::string_view bugs_hit(int k) {
  static constexpr std::string_view names[3] = {"bugs_hit_1", "bugs_hit_2", "bugs_hit_3"};
  return pick(names, k);
}

std::string_view chainblow(int k) {
  static constexpr std::string_view names[3] = {"chainblow_1", "chainblow_2", "chainblow_3"};
  return pick(names, k);
}

std::string_view combo_cue(int k) {
  static constexpr std::string_view names[3] = {"combo_1", "combo_2", "combo_3"};
  return pick(names, k);
}

// Levels count from 1: level 3 gives bomb_3, level 7 gives bomb_5.
std::string_view bomb_cue(int level) {
  static constexpr std::string_view names[5] = {"bomb_1", "bomb_2", "bomb_3", "bomb_4", "bomb_5"};
  return names[std::clamp(level, 1, 5) - 1];
}

}  // namespace quelt::game
