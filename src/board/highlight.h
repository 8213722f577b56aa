#pragma once
// The fixed highlight colour of each bug colour, for the outline of the line a gun points at.

#include "platform/movie/scene.h"

namespace quelt::board {

// Colour numbers 1..8 (a bug code's colour class, code mod 10); anything else is white.
movie::Color highlight_color(int color);

}  // namespace quelt::board
