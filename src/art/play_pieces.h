#pragma once
// The pictures of the adventure and the endless game around their board: the gun's track, the
// side panels, the time bar, the next-bug slot, the gun, the strong bug's gauge, the hint arrow,
// the bomb blast and the banners; and the map's markers and signs, the victory and the help's
// controls.

#include <cairo.h>

namespace quelt::art {

// Drawn into their own w x h boxes (stage units at the caller's scale).
void draw_track(cairo_t* cr, double w, double h);                 // the whole stage: board well and track
void draw_side_panel(cairo_t* cr, int side, double w, double h);  // 0 left, 1 right
void draw_bar_frame(cairo_t* cr, double w, double h);
void draw_bar(cairo_t* cr, int colour, bool blink, double w, double h);  // colours 1 to 7, 8 the alarm
void draw_banner(cairo_t* cr, int kind, double w, double h);             // 0 special bug, 1 combo, 2 level won
void draw_map_sign(cairo_t* cr, int stage, double w, double h);          // the board with the stage number
void draw_victory(cairo_t* cr, double w, double h);
void draw_controls(cairo_t* cr, bool endless, double w, double h);

// In a 100 x 100 drawing.
void draw_slot(cairo_t* cr);
void draw_launcher(cairo_t* cr, int held_code, bool ready);  // barrel towards +y, the board
void draw_gauge(cairo_t* cr, int power, int frames);         // power 0: the gauge at rest
void draw_arrow(cairo_t* cr);                                // pointing towards +y
void draw_blast(cairo_t* cr, int det, int frame);            // det 2 to 5, frame 1 to 15
void draw_marker(cairo_t* cr, int stage, int state);         // state 0 done, 1 next

// The effects' pieces, each copied many times over: a spark of a bug colour 1 to 8, of gold or
// of earth, in one of its shapes; and a flash of light (code 0 for a bug, 2 for a bomb), or the red
// glow of a time bar running out (1).
constexpr int kGold = 9, kEarth = 10;
enum SparkShape { kSparkle = 0, kDroplet = 1, kChip = 2, kConfetti = 3 };
void draw_spark(cairo_t* cr, int code, int shape);
void draw_flash(cairo_t* cr, int code);

}  // namespace quelt::art
