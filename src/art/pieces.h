#pragma once
// The small pictures of the boards and the lessons, each in a 100 x 100 drawing that the caller
// scales to the sprite's box.

#include <cairo.h>

#include "art/paint.h"

namespace quelt::art {

void draw_web(cairo_t* cr, int stage);          // 0 empty .. 3 full
void draw_gun(cairo_t* cr, int held_code);      // the frame around the held bug
Rgb held_colour(int code);                      // a gun's glow for its bug; special bugs glow gold
void draw_pointer(cairo_t* cr, bool pressing);  // the lessons' hand
bool draw_icon(cairo_t* cr, int code);          // 1 undo, 2 menu, 3 next, 4 rotate, 5 star

// The highlight of a pushed line, drawn over the line's own w x h rectangle.
void draw_line_highlight(cairo_t* cr, int colour, double w, double h);

}  // namespace quelt::art
