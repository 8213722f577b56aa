/*
 * Outlines a box with two strokes on the same path: first a halo three times the line's width,
 * then the line itself, which leaves one line width of halo on either side. draw_outline turns a
 * row or column into that box in stage units.
 */
#include "board/line_outline.h"

#include <cmath>

#include "board/highlight.h"

namespace quelt::board {

namespace {

// Undoes the sRGB curve, because the luminance weights hold for linear light; bytes up to 10 fall
// on its straight part.
double linear(uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(movie::Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

}  // namespace

movie::Color halo_colour(movie::Color colour) {
  // Whichever of the two stands further from the line's own lightness: pure blue, as dark as the
  // board, gets the light one.
  return luminance(colour) > 0.18 ? movie::Color{12, 16, 10, 230} : movie::Color{250, 250, 240, 230};
}

void outline_box(movie::Scene& scene, const movie::Rect& box, movie::Color colour, double width, double radius) {
  movie::Shape halo;
  halo.box = box;
  halo.stroke = halo_colour(colour);
  halo.stroke_width = 3 * width;
  halo.radius = radius;
  scene.add(halo);
  movie::Shape line = halo;
  line.stroke = colour;
  line.stroke_width = width;
  scene.add(line);
}

void draw_outline(movie::Scene& scene, const Placement& at, int n, Aim aim, int code, double width) {
  // Cell centres lie on multiples of the cell, so edges are half a cell out: with cell 60 and
  // scale 1, row 2 spans 90 to 150 below at.y.
  const double half = at.cell / 2 * at.scale, full = at.cell * n * at.scale;
  movie::Rect box;
  if (aim.side == Side::left || aim.side == Side::right)
    box = {at.stage_x(0) - half, at.stage_y(at.cell * aim.line) - half, full, 2 * half};
  else box = {at.stage_x(at.cell * aim.line) - half, at.stage_y(0) - half, 2 * half, full};
  outline_box(scene, box, highlight_color(code), width);
}

}  // namespace quelt::board
