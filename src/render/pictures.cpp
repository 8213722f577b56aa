#include "render/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/art.h"
#include "art/paint.h"
#include "art/text.h"
#include "art/widget.h"
#include "render/canvas.h"
#include "render/turned.h"

namespace quelt::render {

namespace {

// Larger than any picture the stage needs even on big displays; bigger boxes are not drawn.
constexpr int kMaxTexture = 4096;

// Letters taller than the stage mean a broken animation; fonts fail at absurd sizes.
constexpr double kMaxTextSize = 600;

// Room around a text for its shadow.
constexpr double kTextMargin = 2;

// Turns are put to a hundredth of a degree: finer steps move no pixel.
constexpr double kTurnStep = 0.01;

std::string key_of(const char* format, auto... values) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, values...);
  return buf;
}

unsigned colour_bits(const movie::Color& c) {
  return (unsigned{c.r} << 24) | (unsigned{c.g} << 16) | (unsigned{c.b} << 8) | c.a;
}

void set_colour(cairo_t* cr, const movie::Color& c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

// Light text gets a soft dark shadow so it reads over any picture.
bool wants_shadow(const movie::Color& c) { return c.a > 0 && 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 150; }

bool fits_in_box(const movie::Text& t) { return t.min_size > 0 && !t.wrap; }

double box_width(const movie::Text& t) { return std::isfinite(t.box.w) ? std::max(0.0, t.box.w) : 0.0; }

// A wrapped or fitted text's picture is as wide as its box, its lines placed within it.
bool boxed(const movie::Text& t) { return t.wrap || fits_in_box(t); }

// A text keeps its picture while it fades: its alpha is applied when it is put.
movie::Color ink_of(const movie::Text& t) {
  movie::Color ink = t.color;
  ink.a = 255;
  return ink;
}

art::TextStyle style_of(const movie::Text& t, cairo_t* cr) {
  const art::TextStyle s{t.size, t.bold, t.align, t.wrap ? box_width(t) : -1.0};
  if (!fits_in_box(t)) return s;
  const double h = std::isfinite(t.box.h) ? std::max(0.0, t.box.h) : 0.0;
  return art::fit_in_box(cr, t.text, s, std::min(t.min_size, t.size), box_width(t), h);
}

struct Measured {
  art::TextStyle style;
  art::Extent extent;
};

// Measures text in stage units at the given scale (metrics are unhinted, so the scale only
// matters for the font's own rounding).
Measured measure(const movie::Text& t, double scale) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  Measured m;
  m.style = style_of(t, cr);
  m.extent = art::extent(art::make_layout(cr, t.text, m.style).get());
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return m;
}

// A shape of one colour keeps its picture while it fades: its alpha is applied when it is put.
struct ShapeInk {
  movie::Color fill, stroke;
  double alpha = 1;
  bool stroked = false;
};

ShapeInk ink_of(const movie::Shape& s) {
  ShapeInk k{s.fill, s.stroke, 1, s.stroke.a > 0 && s.stroke_width > 0};
  if (!k.stroked) {
    k.fill.a = 255;
    k.alpha = s.fill.a / 255.0;
  } else if (k.fill.a == 0) {
    k.stroke.a = 255;
    k.alpha = s.stroke.a / 255.0;
  }
  return k;
}

double margin_of(const movie::Shape& s) { return (s.stroke.a > 0 && s.stroke_width > 0 ? s.stroke_width / 2 : 0) + 1; }

// A widget is drawn where it would stand at (m, m), so its picture does not depend on its place.
movie::Widget local_of(const movie::Widget& w) {
  const double m = art::kWidgetMargin;
  movie::Widget local = w;
  local.box.x = m;
  local.box.y = m;
  if (w.kind == movie::WidgetKind::scroll_bar) local.value = w.value - w.box.y + m;
  return local;
}

}  // namespace

// Wild positions from a movie in mid-animation are held far off the output instead of
// overflowing.
int Pictures::px(double stage) const {
  const double p = stage * scale_;
  if (!std::isfinite(p)) return 0;
  return static_cast<int>(std::lround(std::clamp(p, -1e7, 1e7)));
}

CachedTexture Pictures::canvas(int w, int h, const std::function<void(cairo_t*)>& paint) const {
  if (w <= 0 || h <= 0 || w > kMaxTexture || h > kMaxTexture) return {};
  if (before_making) before_making(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  Canvas canvas(renderer_, w, h);
  if (!canvas.ok()) return {};
  paint(canvas.cr());
  return canvas.finish();
}

// --- sprites

bool Pictures::shows(const movie::Sprite& s) const {
  if (!(s.alpha > 0) || !(s.box.w > 0) || !(s.box.h > 0)) return false;
  const int w = width(s), h = height(s);
  return w > 0 && h > 0 && w <= kMaxTexture && h <= kMaxTexture;
}

std::string Pictures::base(const movie::Sprite& s) { return key_of("s|%d|%d|", s.code, s.state) + s.art; }

std::string Pictures::size_key(int w, int h) { return key_of("|%d|%d", w, h); }

std::string Pictures::key(const movie::Sprite& s) const { return base(s) + size_key(width(s), height(s)); }

double Pictures::turn(const movie::Sprite& s) {
  return std::isfinite(s.rotation) ? std::round(std::fmod(s.rotation, 360.0) / kTurnStep) * kTurnStep : 0;
}

void Pictures::paint(cairo_t* cr, const movie::Sprite& s, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / s.box.w, h / s.box.h);
  art::draw(cr, s.art, s.code, s.state, s.box.w, s.box.h);
  cairo_restore(cr);
}

CachedTexture Pictures::make(const movie::Sprite& s) const {
  const int w = width(s), h = height(s);
  return canvas(w, h, [&](cairo_t* cr) { paint(cr, s, w, h); });
}

std::optional<Fill> Pictures::fill_of(const movie::Sprite& s) const {
  const std::optional<art::Flat> flat = art::flat_colour(s.art, s.code);
  if (!flat || turn(s) != 0) return std::nullopt;
  const int x0 = ox_ + px(s.box.x), y0 = oy_ + px(s.box.y);
  const int x1 = ox_ + px(s.box.x + s.box.w), y1 = oy_ + px(s.box.y + s.box.h);
  const Uint8 a = static_cast<Uint8>(std::lround(flat->a * std::clamp(s.alpha, 0.0, 1.0)));
  return Fill{{x0, y0, x1 - x0, y1 - y0}, {flat->r, flat->g, flat->b, a}};
}

Stamp Pictures::stamp(const movie::Sprite& s) const {
  return {ox_ + px(s.box.x), oy_ + px(s.box.y), alpha_byte(s.alpha), turn(s)};
}

// --- texts: known by what decides their pixels, not by their place; measured once, when drawn

bool Pictures::shows(const movie::Text& t) const {
  return !t.text.empty() && t.color.a > 0 && t.size > 0 && t.size <= kMaxTextSize;
}

std::string Pictures::key(const movie::Text& t) const {
  const bool fitted = fits_in_box(t);
  return key_of("t|%g|%d|%d|%d|%g|%g|%g|%08x|", t.size, t.bold, static_cast<int>(t.align), t.wrap,
                t.wrap || fitted ? t.box.w : 0.0, fitted ? t.min_size : 0.0, fitted ? t.box.h : 0.0,
                colour_bits(ink_of(t))) +
         t.text;
}

CachedTexture Pictures::make(const movie::Text& t) const {
  const double m = kTextMargin;
  const Measured measured = measure(t, scale_);
  const art::Extent& e = measured.extent;
  const bool wrapped = measured.style.wrap_width >= 0;
  const double width = boxed(t) ? box_width(t) : e.w;
  double x = m;
  if (!wrapped) {
    x -= e.x;
    if (boxed(t) && t.align == movie::Align::center) x += (width - e.w) / 2;
    if (boxed(t) && t.align == movie::Align::right) x += width - e.w;
  }
  const movie::Color ink = ink_of(t);
  CachedTexture made = canvas(px(width + 2 * m), px(e.h + 2 * m), [&](cairo_t* cr) {
    cairo_scale(cr, scale_, scale_);
    const art::Layout layout = art::make_layout(cr, t.text, measured.style);
    const double y = m - e.y;
    if (wants_shadow(ink)) {
      cairo_move_to(cr, x, y + std::max(0.8, t.size * 0.06));
      cairo_set_source_rgba(cr, 0.02, 0.07, 0.03, 0.45);
      pango_cairo_show_layout(cr, layout.get());
    }
    cairo_move_to(cr, x, y);
    set_colour(cr, ink);
    pango_cairo_show_layout(cr, layout.get());
  });
  made.content_w = e.w;
  made.content_h = e.h;
  return made;
}

Stamp Pictures::stamp(const movie::Text& t, const CachedTexture& made) const {
  const double w = made.content_w, h = made.content_h, m = kTextMargin;
  double x = t.box.x;
  if (!boxed(t) && t.align == movie::Align::center) x = t.box.cx() - w / 2;
  if (!boxed(t) && t.align == movie::Align::right) x = t.box.x + t.box.w - w;
  // Centred in its box when it fits; a taller text starts at the box's top.
  const double y = t.box.y + std::max(0.0, (t.box.h - h) / 2);
  return {ox_ + px(x - m), oy_ + px(y - m), t.color.a, 0};
}

// --- shapes

bool Pictures::shows(const movie::Shape& s) const {
  if (!(s.box.w > 0) || !(s.box.h > 0)) return false;
  return s.fill.a > 0 || (s.stroke.a > 0 && s.stroke_width > 0);
}

std::string Pictures::key(const movie::Shape& s) const {
  const ShapeInk k = ink_of(s);
  const double m = margin_of(s);
  return key_of("h|%08x|%08x|%g|%g|%g|%g|%d|%d", colour_bits(k.fill), colour_bits(k.stroke),
                k.stroked ? s.stroke_width : 0.0, s.radius, s.box.w, s.box.h, px(s.box.w + 2 * m), px(s.box.h + 2 * m));
}

CachedTexture Pictures::make(const movie::Shape& s) const {
  const ShapeInk k = ink_of(s);
  const double m = margin_of(s);
  return canvas(px(s.box.w + 2 * m), px(s.box.h + 2 * m), [&](cairo_t* cr) {
    cairo_scale(cr, scale_, scale_);
    art::rounded_rect(cr, m, m, s.box.w, s.box.h, s.radius);
    set_colour(cr, k.fill);
    cairo_fill_preserve(cr);
    if (k.stroked) {
      set_colour(cr, k.stroke);
      cairo_set_line_width(cr, s.stroke_width);
      cairo_stroke(cr);
    }
  });
}

Stamp Pictures::stamp(const movie::Shape& s) const {
  const double m = margin_of(s);
  return {ox_ + px(s.box.x - m), oy_ + px(s.box.y - m), alpha_byte(ink_of(s).alpha), 0};
}

// --- widgets

bool Pictures::shows(const movie::Widget& w) const { return w.box.w > 0 && w.box.h > 0; }

std::string Pictures::key(const movie::Widget& w) const {
  const double m = art::kWidgetMargin;
  return key_of("w|%d|%g|%g|%d%d%d%d|%.5g|%.5g|%d|%d|", static_cast<int>(w.kind), w.box.w, w.box.h, w.enabled, w.hover,
                w.pressed, w.checked, local_of(w).value, w.extent, px(w.box.w + 2 * m), px(w.box.h + 2 * m)) +
         w.label;
}

CachedTexture Pictures::make(const movie::Widget& w) const {
  const double m = art::kWidgetMargin;
  const movie::Widget local = local_of(w);
  return canvas(px(w.box.w + 2 * m), px(w.box.h + 2 * m), [&](cairo_t* cr) {
    cairo_scale(cr, scale_, scale_);
    art::draw_widget(cr, local);
  });
}

Stamp Pictures::stamp(const movie::Widget& w) const {
  const double m = art::kWidgetMargin;
  return {ox_ + px(w.box.x - m), oy_ + px(w.box.y - m), 255, 0};
}

// --- putting pictures on the output

SDL_Rect covered(int w, int h, const Stamp& at) {
  if (at.turn == 0) return {at.x, at.y, w, h};
  // The turned box about the same centre, and a pixel more for the smoothing at its edges.
  const TurnedBox box = turned_box(w, h, at.turn);
  return {at.x + (w - box.w) / 2 - 1, at.y + (h - box.h) / 2 - 1, box.w + 2, box.h + 2};
}

void fill_rect(SDL_Renderer* renderer, const Fill& f) {
  const movie::Color& c = f.colour;
  SDL_SetRenderDrawBlendMode(renderer, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &f.rect);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
}

void copy_texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Uint8 alpha,
                  bool blend, double turn) {
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_Rect* part = SDL_RectEmpty(&src) ? nullptr : &src;
  if (turn == 0) SDL_RenderCopy(renderer, texture, part, &dst);
  else SDL_RenderCopyEx(renderer, texture, part, &dst, turn, nullptr, SDL_FLIP_NONE);
}

}  // namespace quelt::render
