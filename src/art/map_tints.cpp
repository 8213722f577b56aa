/*
 * Looks a stage's colour up in a fixed table, clamping first so that 0 takes the first entry and
 * 14 the tenth.
 */
#include "art/map_tints.h"

#include <algorithm>

namespace quelt::art {

Rgb stage_tint(int stage) {
  // Light and dark by turns.
  static constexpr Rgb kTints[10] = {rgb(0x86d655), rgb(0x2f73a8), rgb(0xf2c53a), rgb(0x7e48c0), rgb(0x4fd0c4),
                                     rgb(0xb8462a), rgb(0xf59ac4), rgb(0x3b6a28), rgb(0xaed0fa), rgb(0x922644)};
  return kTints[std::clamp(stage, 1, 10) - 1];
}

}  // namespace quelt::art
