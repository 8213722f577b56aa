#include "art/play_pieces.h"

#include <algorithm>
#include <cmath>

#include "art/nature.h"
#include "art/paint.h"
#include "art/pieces.h"
#include "art/stage_pictures.h"
#include "art/writing_area.h"

namespace quelt::art {

namespace {

// The board and the track in stage units, as the game lays them out: cell centres 60 apart from
// (250, 140), the track 90 beyond the edge cells' centres.
constexpr double kBoardL = 220, kBoardT = 110, kBoardSize = 360;
// The first cell centre less 90 gives 160 and 50. Six centres span 300, and 90 more at each end
// makes 480. These must change together with the board's numbers above.
constexpr double kTrackL = 160, kTrackT = 50, kTrackSize = 480, kTrackCorner = 90;

// The seven colours of the time bar, and the eighth it turns when time runs low.
constexpr Rgb kBarColours[8] = {rgb(0x5fd04a), rgb(0xf2c53a), rgb(0xf58a2c), rgb(0x46b4f0),
                                rgb(0xa56cf0), rgb(0xf0507a), rgb(0x2fd0b8), rgb(0xf02a1a)};

Rgb bar_colour(int colour) { return kBarColours[std::clamp(colour, 1, 8) - 1]; }

}  // namespace

void draw_track(cairo_t* cr, double w, double h) {
  Saved keep(cr);
  cairo_scale(cr, w / kStageW, h / kStageH);
  // The board's bed: dark earth under the bugs, each cell a shallow hollow.
  rounded_rect(cr, kBoardL - 10, kBoardT - 10, kBoardSize + 20, kBoardSize + 20, 22);
  set_colour(cr, rgb(0x10240c), 0.45);
  cairo_fill(cr);
  rounded_rect(cr, kBoardL - 4, kBoardT - 4, kBoardSize + 8, kBoardSize + 8, 18);
  {
    Pattern p = linear(0, kBoardT, 0, kBoardT + kBoardSize);
    p.stop(0, rgb(0x3a2a18), 0.55).stop(1, rgb(0x24180c), 0.6);
    p.use(cr);
    fill_and_stroke(cr, {rgb(0xd8c27a), 2, 0.55});
  }
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const double cx = kBoardL + 30 + 60 * i, cy = kBoardT + 30 + 60 * j;
      cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
      Pattern p = radial(cx, cy - 6, 4, cx, cy, 28);
      p.stop(0, rgb(0x5a4428), 0.5).stop(1, rgb(0x1a1008), 0.35);
      p.use(cr);
      cairo_fill(cr);
    }
  // The track: a sunken groove of pale stone the gun runs in, with a notch at every firing place.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const auto path = [cr] { rounded_rect(cr, kTrackL, kTrackT, kTrackSize, kTrackSize, kTrackCorner); };
  const Pen grooves[] = {{rgb(0x1c2a10), 26, 0.35}, {rgb(0xcdbb8a), 20, 0.85}, {rgb(0x8c7a50), 8, 0.6}};
  for (const Pen& groove : grooves) {
    path();
    stroke(cr, groove);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 6; ++k) {
    const double along = 250 + 60 * k, across = 140 + 60 * k;
    const double notches[4][4] = {{along, kTrackT - 8, along, kTrackT + 8},
                                  {along, kTrackT + kTrackSize - 8, along, kTrackT + kTrackSize + 8},
                                  {kTrackL - 8, across, kTrackL + 8, across},
                                  {kTrackL + kTrackSize - 8, across, kTrackL + kTrackSize + 8, across}};
    for (const auto& n : notches) {
      cairo_move_to(cr, n[0], n[1]);
      cairo_line_to(cr, n[2], n[3]);
      stroke(cr, {rgb(0x5a4a2a), 3, 0.8});
    }
  }
}

void draw_side_panel(cairo_t* cr, int side, double w, double h) {
  const double inset = 6;
  const double x = side == 0 ? -20 : inset, pw = w + 20 - inset;
  rounded_rect(cr, x, inset, pw, h - 2 * inset, 20);
  Pattern p = linear(0, 0, 0, h);
  p.stop(0, rgb(0x24502a), 0.78).stop(1, rgb(0x12301a), 0.82);
  p.use(cr);
  fill_and_stroke(cr, {rgb(0xe8c860), 2.5, 0.8});
  // The leaves keep clear of the level's label and of the menu button.
  leaf(cr, side == 0 ? w - 14 : 14, side == 0 ? 104 : 24, 34, 11, side == 0 ? M_PI * 0.75 : M_PI * 0.25, rgb(0x6cb844));
  leaf(cr, side == 0 ? w - 14 : 14, side == 0 ? h - 24 : h - 70, 30, 10, side == 0 ? -M_PI * 0.75 : -M_PI * 0.25,
       rgb(0x4f9e36));
}

void draw_bar_frame(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 2, 2, w - 4, h - 4, w / 2 - 2);
  set_colour(cr, rgb(0x0c1a0c), 0.75);
  fill_and_stroke(cr, {rgb(0xe8c860), 3});
  // Marks of a quarter, a half and three quarters of the bar, the alert's level near the foot.
  for (int k = 1; k < 4; ++k) {
    const double y = 8 + (h - 16) * k / 4;
    cairo_move_to(cr, w - 12, y);
    cairo_line_to(cr, w - 4, y);
    stroke(cr, {rgb(0xf6ecc8), 1.5, 0.45});
  }
  const double alert = h - 8 - (h - 16) * 19 / 192;
  cairo_move_to(cr, 4, alert);
  cairo_line_to(cr, 12, alert);
  stroke(cr, {rgb(0xff5a3a), 1.5, 0.8});
}

void draw_bar(cairo_t* cr, int colour, bool blink, double w, double h) {
  const Rgb c = blink ? lighten(bar_colour(colour), 0.45) : bar_colour(colour);
  // A bar shorter than it is wide takes its radius from the height: 20 x 6 gets 3, not 10.
  rounded_rect(cr, 0, 0, w, h, std::min(w / 2, h / 2));
  Pattern p = linear(0, 0, w, 0);
  p.stop(0, darken(c, 0.25)).stop(0.35, lighten(c, 0.3)).stop(1, darken(c, 0.35));
  p.use(cr);
  cairo_fill(cr);
  // A glint down the glass.
  rounded_rect(cr, w * 0.22, 3, w * 0.16, std::max(0.0, h - 6), w * 0.08);
  set_colour(cr, rgb(0xffffff), blink ? 0.6 : 0.35);
  cairo_fill(cr);
}

void draw_banner(cairo_t* cr, int kind, double w, double h) {
  // A special bug's blue, a combo's red, a level won's green.
  const Rgb c = kind == 1 ? rgb(0x9e3816) : kind == 2 ? rgb(0x1f5e26) : rgb(0x2a6a8a);
  // A ribbon with folded tails.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 0 : w, dir = side == 0 ? 1 : -1;
    cairo_move_to(cr, x, h * 0.25);
    cairo_line_to(cr, x + dir * 40, h * 0.25);
    cairo_line_to(cr, x + dir * 40, h * 0.9);
    cairo_line_to(cr, x, h * 0.9);
    cairo_line_to(cr, x + dir * 14, h * 0.575);
    cairo_close_path(cr);
    set_colour(cr, darken(c, 0.35), 0.9);
    cairo_fill(cr);
  }
  const movie::Rect body = banner_ribbon(w, h);
  rounded_rect(cr, body.x, body.y, body.w, body.h, 10);
  Pattern p = linear(0, body.y, 0, body.y + body.h);
  p.stop(0, lighten(c, 0.2), 0.92).stop(1, darken(c, 0.15), 0.92);
  p.use(cr);
  fill_and_stroke(cr, {rgb(0xf7d46a), 2, 0.9});
}

void draw_slot(cairo_t* cr) {
  cairo_arc(cr, 50, 52, 46, 0, 2 * M_PI);
  set_colour(cr, rgb(0x061208), 0.45);
  cairo_fill(cr);
  cairo_arc(cr, 50, 50, 44, 0, 2 * M_PI);
  Pattern p = radial(50, 40, 6, 50, 50, 46);
  p.stop(0, rgb(0x4a6a3a)).stop(1, rgb(0x1a2e14));
  p.use(cr);
  fill_and_stroke(cr, {rgb(0xe8c860), 3.5});
  cairo_arc(cr, 50, 50, 36, 0, 2 * M_PI);
  stroke(cr, {rgb(0xf6ecc8), 1.5, 0.25});
}

void draw_launcher(cairo_t* cr, int held_code, bool ready) {
  const Rgb c = held_colour(held_code);
  // The barrel reaches towards the board; the cup around the bug behind it.
  rounded_rect(cr, 36, 60, 28, 38, 8);
  Pattern barrel = linear(36, 0, 64, 0);
  barrel.stop(0, rgb(0x5a3a1a)).stop(0.45, rgb(0xc89a5a)).stop(1, rgb(0x4a2e12));
  barrel.use(cr);
  fill_and_stroke(cr, {rgb(0x2a1a08), 2});
  rounded_rect(cr, 33, 88, 34, 10, 4);
  set_colour(cr, c, 0.9);
  cairo_fill(cr);
  cairo_arc(cr, 50, 50, 37, 0, 2 * M_PI);
  Pattern cup = radial(44, 40, 8, 50, 50, 39);
  cup.stop(0, rgb(0xd6aa68)).stop(0.7, rgb(0x8a5a2a)).stop(1, rgb(0x4a2e12));
  cup.use(cr);
  cairo_fill(cr);
  cairo_arc(cr, 50, 50, 28, 0, 2 * M_PI);
  set_colour(cr, darken(c, 0.55), 0.9);
  cairo_fill(cr);
  cairo_arc(cr, 50, 50, 32, 0, 2 * M_PI);
  stroke(cr, ready ? Pen{c, 5} : Pen{c, 3, 0.55});
}

void draw_gauge(cairo_t* cr, int power, int frames) {
  // A ring of 21 beads round the strong bug, lighting up as it is held; red once it reaches 3.
  for (int k = 0; k < 21; ++k) {
    // Bead 0 is at the top, and the rest follow clockwise, since y points down.
    const double a = -M_PI / 2 + 2 * M_PI * k / 21;
    // At power 0 no bead is lit, whatever frames says. With frames at 5, beads 0 to 4 light up;
    // from 21 on the ring is full.
    const bool lit = power > 0 && k < frames;
    const Rgb c = lit ? (power >= 3 ? rgb(0xff3a2a) : rgb(0xffd54a)) : rgb(0x3a3a2a);
    cairo_arc(cr, 50 + 45 * std::cos(a), 50 + 45 * std::sin(a), lit ? 4.2 : 3, 0, 2 * M_PI);
    set_colour(cr, c, lit ? 1 : 0.6);
    cairo_fill(cr);
  }
}

void draw_arrow(cairo_t* cr) {
  cairo_move_to(cr, 36, 8);
  cairo_line_to(cr, 64, 8);
  cairo_line_to(cr, 64, 52);
  cairo_line_to(cr, 84, 52);
  cairo_line_to(cr, 50, 94);
  cairo_line_to(cr, 16, 52);
  cairo_line_to(cr, 36, 52);
  cairo_close_path(cr);
  // Light, with a dark edge: it reads on the dark board, on a bug and on the track alike.
  Pattern p = linear(0, 8, 0, 94);
  p.stop(0, rgb(0xffffff)).stop(1, rgb(0xfff0b0));
  p.use(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_stroke(cr, {rgb(0x1e1408), 8});
}

void draw_blast(cairo_t* cr, int det, int frame) {
  const double t = std::clamp(frame, 1, 15) / 15.0;
  const double fade = 1 - t;
  // Hotter and larger along a chain.
  const Rgb core = mix(rgb(0xfff0a0), rgb(0xffffff), (det - 2) / 3.0),
            rim = mix(rgb(0xff7a1a), rgb(0xff2a5a), (det - 2) / 3.0);
  const double r = 14 + 34 * std::sqrt(t);
  cairo_arc(cr, 50, 50, r, 0, 2 * M_PI);
  glow(cr, 50, 50, r, core, 0.9 * fade);
  star(cr, 50, 50, r * 1.05, r * 0.45, 8 + det, t * 1.2);
  set_colour(cr, rim, 0.85 * fade);
  cairo_fill(cr);
  cairo_arc(cr, 50, 50, r * 0.95, 0, 2 * M_PI);
  stroke(cr, {core, 3 + 4 * fade, 0.7 * fade});
  Scatter s(static_cast<uint32_t>(det));
  for (int k = 0; k < 10; ++k) {
    const double a = s.between(0, 2 * M_PI), d = r * s.between(0.9, 1.4);
    cairo_arc(cr, 50 + d * std::cos(a), 50 + d * std::sin(a), 2.5 * fade + 0.5, 0, 2 * M_PI);
    set_colour(cr, rim, fade);
    cairo_fill(cr);
  }
}

}  // namespace quelt::art
