#pragma once
// The eight bug colours. Each colour also has its own marking, so the colours can be told apart
// without seeing them as colours.

#include "art/paint.h"

namespace quelt::art {

constexpr int kUniversal = 9;  // the universal bug's colour class

struct Hue {
  Rgb base, light, dark;
  Rgb ink;     // the marking's colour on the shell
  Rgb signal;  // the bright colour of target outlines and glows
};

// Colours 1 to 8, and 9 for the silver universal bug; anything else is grey.
const Hue& hue(int colour);

// The colour's marking, centred on (50, 60) in a 100 x 100 bug drawing, about 44 units across.
void draw_marking(cairo_t* cr, int colour, Rgb ink, double alpha = 0.9);

}  // namespace quelt::art
