#pragma once
// The stage-filling pictures behind draw_background, each designed for the 800 x 600 stage.

#include <cairo.h>

namespace quelt::art {

constexpr double kStageW = 800, kStageH = 600;

// The seven level pictures: grounds seen from above, calm in the middle where the board is.
bool draw_level_ground(cairo_t* cr, int level);
// The garden map between levels, its road trodden up to the marker of level `reached`.
void draw_map(cairo_t* cr, int reached);

}  // namespace quelt::art
