#pragma once
// Small drawing helpers shared by the pictures: colours, paths, strokes and gradient stops on
// cairo.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

namespace quelt::art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(uint32_t hex) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
constexpr Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

void set_colour(cairo_t* cr, Rgb c, double alpha = 1);
void add_stop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1);

// Paths (no fill or stroke): the caller decides.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// How a line is drawn: its colour, width and opacity.
struct Pen {
  Rgb colour;
  double width;
  double alpha = 1;
};

// These end the current path as cairo_stroke does, and leave the (last) pen's colour and width
// set, as setting them by hand would.
void stroke(cairo_t* cr, const Pen& pen);
// Fills with the source already set (a colour or a pattern), then rims the same path with `rim`:
// the look of most shapes in the pictures.
void fill_and_stroke(cairo_t* cr, const Pen& rim);
// A wide stroke under a narrow one along the same path, so the line stands out on any ground.
void stroke_twice(cairo_t* cr, const Pen& under, const Pen& over);

// Fills the current path with a radial glow from `c` at `alpha` in the centre to nothing at `r`.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// cairo_save / cairo_restore for one scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

// Owns a cairo pattern and makes it the source while alive.
class Pattern {
 public:
  explicit Pattern(cairo_pattern_t* p) : p_(p) {}
  ~Pattern() { cairo_pattern_destroy(p_); }
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;
  Pattern& stop(double offset, Rgb c, double alpha = 1) {
    add_stop(p_, offset, c, alpha);
    return *this;
  }
  void use(cairo_t* cr) const { cairo_set_source(cr, p_); }

 private:
  cairo_pattern_t* p_;
};

inline Pattern linear(double x0, double y0, double x1, double y1) {
  return Pattern(cairo_pattern_create_linear(x0, y0, x1, y1));
}
inline Pattern radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1) {
  return Pattern(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1));
}

// Deterministic scatter for grass, leaves and sparkles: the same picture every time.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double next() {  // 0 <= x < 1
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  double between(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state_;
};

}  // namespace quelt::art
