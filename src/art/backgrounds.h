#pragma once
// The big pictures: backgrounds, the intro's logos and the panels, drawn into w x h user units
// (a background is designed for the 800 x 600 stage and follows its box).

#include <cairo.h>

#include <optional>

#include "art/art.h"

namespace quelt::art {

// 0 menu, 1-7 level pictures, 10 intro, 11 map (state: the level the road is trodden up to),
// 12 logic board (state 1: the even levels' wood), 13 lesson.
bool draw_background(cairo_t* cr, int code, int state, double w, double h);
// 1-3: the intro's logos.
bool draw_logo(cairo_t* cr, int code, double w, double h);
// 0 dialog panel, 1 result panel (a dialog with stars), 2 pause dim (one flat colour).
bool draw_panel(cairo_t* cr, int code, double w, double h);
std::optional<Flat> flat_panel(int code);

}  // namespace quelt::art
