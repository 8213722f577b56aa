#pragma once
// The colour of each of the adventure's ten stages on its map: its stretch of road, its markers
// and its sign. Neighbouring stages differ in lightness as much as in hue, so eyes that cannot
// tell the hues apart still see where one stage ends and the next begins.

#include "art/paint.h"

namespace quelt::art {

Rgb stage_tint(int stage);  // 1 to 10; anything else is taken as the nearest

}  // namespace quelt::art
