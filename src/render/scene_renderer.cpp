#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "art/art.h"
#include "art/paint.h"
#include "art/text.h"
#include "art/widget.h"
#include "render/canvas.h"
#include "render/straight_alpha.h"
#include "render/turned.h"

namespace quelt::render {

namespace {

// Larger than any picture the stage needs even on big displays; bigger boxes are not drawn.
constexpr int kMaxTexture = 4096;

// Letters taller than the stage mean a broken animation; fonts fail at absurd sizes.
constexpr double kMaxTextSize = 600;

// Sizes of the textures a growing or shrinking picture is drawn from: a quarter apart.
constexpr double kResizeStep = 1.25;

// Frames a picture's size must hold before it counts as still and is drawn at that size.
constexpr int kStillFrames = 4;

// Turned pictures drawn anew in one frame at the most.
constexpr int kTurnsPerFrame = 4;

// A picture no larger than a big bug is resampled turned at every whole degree it is shown at,
// and each one is kept, however briefly the turn holds: a wobbling bug is then only copied. Its
// tips stray under half a pixel from the exact turn.
constexpr double kSmallPicture = kStageW * kStageH / 128.0;  // in square stage units
constexpr double kFineTurn = 1;                              // degrees

// Room around a text for its shadow.
constexpr double kTextMargin = 2;

std::string key_of(const char* format, auto... values) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, values...);
  return buf;
}

// What names a picture, without its size.
std::string sprite_base(const movie::Sprite& s) { return key_of("s|%d|%d|", s.code, s.state) + s.art; }

std::string size_key(int w, int h) { return key_of("|%d|%d", w, h); }

unsigned colour_bits(const movie::Color& c) {
  return (unsigned{c.r} << 24) | (unsigned{c.g} << 16) | (unsigned{c.b} << 8) | c.a;
}

void set_colour(cairo_t* cr, const movie::Color& c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// Light text gets a soft dark shadow so it reads over any picture.
bool wants_shadow(const movie::Color& c) { return c.a > 0 && 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 150; }

bool fits_in_box(const movie::Text& t) { return t.min_size > 0 && !t.wrap; }

double box_width(const movie::Text& t) { return std::isfinite(t.box.w) ? std::max(0.0, t.box.w) : 0.0; }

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

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, size_t cache_bytes) : renderer_(renderer), cache_(cache_bytes) {}

// Wild positions from a movie in mid-animation are held far off the output instead of
// overflowing.
int SceneRenderer::px(double stage) const {
  const double p = stage * scale_;
  if (!std::isfinite(p)) return 0;
  return static_cast<int>(std::lround(std::clamp(p, -1e7, 1e7)));
}

template <class Paint>
const CachedTexture* SceneRenderer::texture(const std::string& key, int w, int h, Paint paint, double content_w,
                                            double content_h) {
  if (const CachedTexture* hit = cache_.find(key)) return hit;
  if (w <= 0 || h <= 0 || w > kMaxTexture || h > kMaxTexture) return nullptr;
  cache_.make_room(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  Canvas canvas(renderer_, w, h);
  if (!canvas.ok()) return nullptr;
  paint(canvas.cr());
  CachedTexture t = canvas.finish();
  if (!t.texture) return nullptr;
  t.content_w = content_w;
  t.content_h = content_h;
  t.serial = ++made_;
  return cache_.put(key, t);
}

template <class Paint>
const CachedTexture* SceneRenderer::picture(const std::string& key, int w, int h, Paint paint) {
  if (const CachedTexture* hit = cache_.find(key)) return hit;
  if (w <= 0 || h <= 0 || w > kMaxTexture || h > kMaxTexture) return nullptr;
  cache_.make_room(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(image);
  paint(cr);
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(image);
  if (!ok || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  CachedTexture t;
  t.picture = image;
  t.w = w;
  t.h = h;
  ++made_;
  return cache_.put(key, t);
}

void SceneRenderer::copy(const CachedTexture& t, double stage_x, double stage_y, double alpha) {
  put(t, ox_ + px(stage_x), oy_ + px(stage_y), alpha);
}

void SceneRenderer::put(const CachedTexture& t, int x, int y, double alpha) {
  const Uint8 a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  blit({t.texture, t.serial, {}, {x, y, t.w, t.h}, a, !t.opaque || a < 255, false});
}

void SceneRenderer::blit(const Blit& b) { blits_.push_back(b); }

bool SceneRenderer::Blit::same_as(const Blit& b) const {
  return !fresh && !b.fresh && texture == b.texture && serial == b.serial && SDL_RectEquals(&src, &b.src) &&
         SDL_RectEquals(&dst, &b.dst) && alpha == b.alpha && blend == b.blend;
}

void SceneRenderer::run(const Blit& b) {
  SDL_SetTextureAlphaMod(b.texture, b.alpha);
  SDL_SetTextureBlendMode(b.texture, b.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, b.texture, SDL_RectEmpty(&b.src) ? nullptr : &b.src, &b.dst);
}

std::vector<SDL_Rect> SceneRenderer::damage(const SDL_Rect& stage) const {
  std::vector<SDL_Rect> rects;
  const auto add = [&](const SDL_Rect& r) {
    SDL_Rect on_stage;
    if (SDL_IntersectRect(&r, &stage, &on_stage)) rects.push_back(on_stage);
  };
  // Copy by copy in drawing order: a copy that differs damages where it was and where it is.
  for (size_t i = 0; i < std::max(blits_.size(), last_blits_.size()); ++i) {
    const Blit* now = i < blits_.size() ? &blits_[i] : nullptr;
    const Blit* before = i < last_blits_.size() ? &last_blits_[i] : nullptr;
    if (now && before && now->same_as(*before)) continue;
    if (now) add(now->dst);
    if (before) add(before->dst);
  }
  // Overlapping rectangles become one; then the two that waste least joined, down to a few.
  const auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  constexpr size_t kMostRects = 6;
  while (rects.size() > kMostRects) {
    size_t bi = 0, bj = 1;
    long least = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        SDL_Rect u;
        SDL_UnionRect(&rects[i], &rects[j], &u);
        const long waste = area(u) - area(rects[i]) - area(rects[j]);
        if (least < 0 || waste < least) least = waste, bi = i, bj = j;
      }
    SDL_UnionRect(&rects[bi], &rects[bj], &rects[bi]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return rects;
}

bool SceneRenderer::changing(std::unordered_map<std::string, Poses>& poses, const std::string& key, long a, long b) {
  const Poses::Held& h = hold(poses, key, a, b);
  const std::vector<Poses::Held>& before = poses[key].before;
  // A picture that stood still and comes up in a new pose has jumped to it (a panel the next
  // screen shows larger): it is drawn at once as it now stands. The window stops drawing a
  // screen that holds still, so this may be the last picture of it that is ever drawn.
  const bool jumped = h.frames == 1 && std::all_of(before.begin(), before.end(),
                                                   [](const Poses::Held& p) { return p.frames >= kStillFrames; });
  return !before.empty() && h.frames < kStillFrames && !jumped;
}

const SceneRenderer::Poses::Held& SceneRenderer::hold(std::unordered_map<std::string, Poses>& poses,
                                                      const std::string& key, long a, long b) {
  Poses& p = poses[key];
  if (p.frame != frame_) {
    p.before = p.frame + 1 == frame_ ? std::move(p.now) : std::vector<Poses::Held>{};
    p.now.clear();
    p.frame = frame_;
  }
  const auto same = [a, b](const Poses::Held& h) { return h.a == a && h.b == b; };
  auto now = std::find_if(p.now.begin(), p.now.end(), same);
  if (now == p.now.end()) {
    const auto before = std::find_if(p.before.begin(), p.before.end(), same);
    p.now.push_back({a, b, before == p.before.end() ? 1 : before->frames + 1});
    now = p.now.end() - 1;
  }
  return *now;
}

const CachedTexture* SceneRenderer::step_picture(const movie::Sprite& s, const std::string& base, int w, int h) {
  // One drawing per step of a quarter in size serves every size a little below it.
  const auto step = [](int n) { return static_cast<int>(std::ceil(std::log(n) / std::log(kResizeStep))); };
  const auto size_of = [](int k) { return static_cast<int>(std::ceil(std::pow(kResizeStep, k))); };
  const int pw = size_of(step(w)), ph = size_of(step(h));
  return picture(base + key_of("|~%d|%d", pw, ph), pw, ph, [&](cairo_t* cr) {
    cairo_scale(cr, pw / s.box.w, ph / s.box.h);
    art::draw(cr, s.art, s.code, s.state, s.box.w, s.box.h);
  });
}

bool SceneRenderer::copy_turned(const movie::Sprite& s, const std::string& key, int w, int h, double turn, bool held) {
  const std::string turned = key + key_of("|r%ld", std::lround(turn * 100));
  // A turn is worth a drawing of its own once it has held for a few frames, and only a few are
  // drawn a frame, so a new screen full of turned bugs comes up at once and is sharpened over
  // the next frames.
  const CachedTexture* t = cache_.find(turned);
  if (!t && (!held || turned_this_frame_ >= kTurnsPerFrame)) return false;
  const TurnedBox box = turned_box(w, h, turn);
  if (!t) ++turned_this_frame_;
  if (!t)
    t = texture(turned, box.w, box.h, [&](cairo_t* cr) {
      turn_about_centre(cr, box, w, h);
      cairo_scale(cr, w / s.box.w, h / s.box.h);
      art::draw(cr, s.art, s.code, s.state, s.box.w, s.box.h);
    });
  if (!t) return false;
  put_turned(*t, s, w, h);
  return true;
}

void SceneRenderer::put_turned(const CachedTexture& t, const movie::Sprite& s, int w, int h) {
  // The same centre as the unturned box's.
  put(t, ox_ + px(s.box.x) + (w - t.w) / 2, oy_ + px(s.box.y) + (h - t.h) / 2, s.alpha);
}

void SceneRenderer::turned_in_passing(const movie::Sprite& s, const std::string& key, int w, int h, double turn) {
  const CachedTexture* source = step_picture(s, sprite_base(s), w, h);
  if (!source) return;
  const TurnedBox box = turned_box(w, h, turn);
  const CachedTexture* t = texture(key + key_of("|q%ld", std::lround(turn * 100)), box.w, box.h,
                                   [&](cairo_t* cr) { paint_turned(cr, *source, box, w, h); });
  if (t) put_turned(*t, s, w, h);
}

void SceneRenderer::resampled(const movie::Sprite& s, const std::string& base, int w, int h, double turn) {
  const CachedTexture* source = step_picture(s, base, w, h);
  const TurnedBox box = turned_box(w, h, turn);
  SDL_Texture* into = source ? scratch_.take(renderer_, box.w, box.h) : nullptr;
  const SDL_Rect part{0, 0, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (!into || SDL_LockTexture(into, &part, &pixels, &pitch) != 0) return;
  auto* data = static_cast<unsigned char*>(pixels);
  cairo_surface_t* out = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, box.w, box.h, pitch);
  cairo_t* cr = cairo_create(out);
  paint_turned(cr, *source, box, w, h);
  cairo_destroy(cr);
  cairo_surface_flush(out);
  cairo_surface_destroy(out);
  // The fading goes with the conversion to straight alpha, which touches every pixel anyway: the
  // copy then blends without SDL's slower modulated path.
  straighten(data, box.w, box.h, pitch, static_cast<uint8_t>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255)));
  SDL_UnlockTexture(into);
  const int x = ox_ + px(s.box.x) + (w - box.w) / 2, y = oy_ + px(s.box.y) + (h - box.h) / 2;
  blit({into, 0, part, {x, y, box.w, box.h}, 255, true, true});
}

const CachedTexture* SceneRenderer::upright(const movie::Sprite& s, const std::string& exact, int w, int h) {
  return texture(exact, w, h, [&](cairo_t* cr) {
    cairo_scale(cr, w / s.box.w, h / s.box.h);
    art::draw(cr, s.art, s.code, s.state, s.box.w, s.box.h);
  });
}

// SDL's software renderer would turn or scale a picture from fresh surfaces at every copy: every
// picture is copied 1:1 here, from a drawing of its own or from one resampled by cairo.
void SceneRenderer::sprite(const movie::Sprite& s) {
  if (!(s.alpha > 0) || !(s.box.w > 0) || !(s.box.h > 0)) return;
  const int w = px(s.box.w), h = px(s.box.h);
  if (w <= 0 || h <= 0 || w > kMaxTexture || h > kMaxTexture) return;
  const std::string base = sprite_base(s);
  const bool small = s.box.w * s.box.h <= kSmallPicture;
  const double turn_step = small ? kFineTurn : 0.01;
  const double turn = std::isfinite(s.rotation) ? std::round(std::fmod(s.rotation, 360.0) / turn_step) * turn_step : 0;
  const std::string exact = base + size_key(w, h);
  // Counted every frame, whatever this frame draws.
  const bool turn_held = turn != 0 && hold(turns_, exact, std::lround(turn * 100), 0).frames >= kStillFrames;
  // A growing or shrinking picture is drawn exactly once its box holds still.
  if (changing(sizes_, base, w, h) && !cache_.find(exact)) return resampled(s, base, w, h, turn);
  if (turn == 0) {
    if (const CachedTexture* t = upright(s, exact, w, h)) copy(*t, s.box.x, s.box.y, s.alpha);
  } else if (!copy_turned(s, exact, w, h, turn, turn_held)) {
    if (small) turned_in_passing(s, exact, w, h, turn);
    else resampled(s, base, w, h, turn);
  }
}

void SceneRenderer::text(const movie::Text& t) {
  if (t.text.empty() || t.color.a == 0 || !(t.size > 0) || t.size > kMaxTextSize) return;
  // Known by what decides its pixels, not by its place: measuring is done once, with drawing.
  // A fading text keeps its texture: its alpha is applied when it is copied.
  movie::Color ink = t.color;
  ink.a = 255;
  const bool fitted = fits_in_box(t);
  const std::string key =
      key_of("t|%g|%d|%d|%d|%g|%g|%g|%08x|", t.size, t.bold, static_cast<int>(t.align), t.wrap,
             t.wrap || fitted ? t.box.w : 0.0, fitted ? t.min_size : 0.0, fitted ? t.box.h : 0.0, colour_bits(ink)) +
      t.text;
  const double m = kTextMargin;
  const CachedTexture* tex = cache_.find(key);
  // A wrapped or fitted text's texture is as wide as its box, its lines placed within it.
  const bool boxed = t.wrap || fitted;
  if (!tex) {
    const Measured measured = measure(t, scale_);
    const art::Extent& e = measured.extent;
    const bool wrapped = measured.style.wrap_width >= 0;
    const double width = boxed ? box_width(t) : e.w;
    double x = m;
    if (!wrapped) {
      x -= e.x;
      if (boxed && t.align == movie::Align::center) x += (width - e.w) / 2;
      if (boxed && t.align == movie::Align::right) x += width - e.w;
    }
    tex = texture(
        key, px(width + 2 * m), px(e.h + 2 * m),
        [&](cairo_t* cr) {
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
        },
        e.w, e.h);
    if (!tex) return;
  }
  const double w = tex->content_w, h = tex->content_h;
  double x = t.box.x;
  if (!boxed && t.align == movie::Align::center) x = t.box.cx() - w / 2;
  if (!boxed && t.align == movie::Align::right) x = t.box.x + t.box.w - w;
  // Centred in its box when it fits; a taller text starts at the box's top.
  const double y = t.box.y + std::max(0.0, (t.box.h - h) / 2);
  copy(*tex, x - m, y - m, t.color.a / 255.0);
}

void SceneRenderer::shape(const movie::Shape& s) {
  if (!(s.box.w > 0) || !(s.box.h > 0)) return;
  const bool stroked = s.stroke.a > 0 && s.stroke_width > 0;
  if (s.fill.a == 0 && !stroked) return;
  // A shape of one colour keeps its texture while it fades: its alpha is applied when copied.
  movie::Color fill = s.fill, stroke = s.stroke;
  double alpha = 1;
  if (!stroked) {
    fill.a = 255;
    alpha = s.fill.a / 255.0;
  } else if (fill.a == 0) {
    stroke.a = 255;
    alpha = s.stroke.a / 255.0;
  }
  const double m = (stroked ? s.stroke_width / 2 : 0) + 1;
  const int w = px(s.box.w + 2 * m), h = px(s.box.h + 2 * m);
  const std::string key = key_of("h|%08x|%08x|%g|%g|%g|%g|%d|%d", colour_bits(fill), colour_bits(stroke),
                                 stroked ? s.stroke_width : 0.0, s.radius, s.box.w, s.box.h, w, h);
  const CachedTexture* t = texture(key, w, h, [&](cairo_t* cr) {
    cairo_scale(cr, scale_, scale_);
    art::rounded_rect(cr, m, m, s.box.w, s.box.h, s.radius);
    set_colour(cr, fill);
    cairo_fill_preserve(cr);
    if (stroked) {
      set_colour(cr, stroke);
      cairo_set_line_width(cr, s.stroke_width);
      cairo_stroke(cr);
    }
  });
  if (t) copy(*t, s.box.x - m, s.box.y - m, alpha);
}

void SceneRenderer::widget(const movie::Widget& w) {
  if (!(w.box.w > 0) || !(w.box.h > 0)) return;
  const double m = art::kWidgetMargin;
  // Drawn where it would stand at (m, m), so a widget's texture does not depend on its place.
  movie::Widget local = w;
  local.box.x = m;
  local.box.y = m;
  if (w.kind == movie::WidgetKind::scroll_bar) local.value = w.value - w.box.y + m;
  const int tw = px(w.box.w + 2 * m), th = px(w.box.h + 2 * m);
  const std::string key = key_of("w|%d|%g|%g|%d%d%d%d|%.5g|%.5g|%d|%d|", static_cast<int>(w.kind), w.box.w, w.box.h,
                                 w.enabled, w.hover, w.pressed, w.checked, local.value, w.extent, tw, th) +
                          w.label;
  const CachedTexture* t = texture(key, tw, th, [&](cairo_t* cr) {
    cairo_scale(cr, scale_, scale_);
    art::draw_widget(cr, local);
  });
  if (t) copy(*t, w.box.x - m, w.box.y - m, 1);
}

std::optional<size_t> SceneRenderer::opaque_cover(const movie::Scene& scene) {
  for (size_t i = scene.items.size(); i-- > 0;) {
    const auto* s = std::get_if<movie::Sprite>(&scene.items[i]);
    if (!s || s->alpha < 1 || s->rotation != 0 || s->box.x > 0 || s->box.y > 0 || s->box.x + s->box.w < kStageW ||
        s->box.y + s->box.h < kStageH)
      continue;
    // Drawn here if need be when it is just the stage's size, as a screen's backdrop is; a larger
    // one may be zooming, and is known only once it is drawn as it stands.
    const int w = px(s->box.w), h = px(s->box.h);
    const std::string exact = sprite_base(*s) + size_key(w, h);
    const CachedTexture* t = w == px(kStageW) && h == px(kStageH) ? upright(*s, exact, w, h) : cache_.find(exact);
    if (t && t->opaque) return i;
  }
  return std::nullopt;
}

void SceneRenderer::clear_bars(int ow, int oh) {
  const int sw = px(kStageW), sh = px(kStageH);
  const SDL_Rect bars[] = {
      {0, 0, ow, oy_}, {0, oy_ + sh, ow, oh - oy_ - sh}, {0, oy_, ox_, sh}, {ox_ + sw, oy_, ow - ox_ - sw, sh}};
  for (const SDL_Rect& b : bars)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
}

std::vector<SDL_Rect> SceneRenderer::draw(const movie::Scene& scene, bool whole) {
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (lw || lh) SDL_RenderSetLogicalSize(renderer_, 0, 0);

  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const double scale = std::min(ow / double(kStageW), oh / double(kStageH));
  if (scale != scale_) {  // every picture is redrawn for the new size
    cache_.clear();
    scratch_.clear();
    sizes_.clear();
    turns_.clear();
    drawn_ = false;
  }
  scale_ = scale;
  ox_ = static_cast<int>(std::lround((ow - kStageW * scale) / 2));
  oy_ = static_cast<int>(std::lround((oh - kStageH * scale) / 2));
  cache_.begin_frame();
  scratch_.begin_frame();
  ++frame_;
  turned_this_frame_ = 0;
  whole = whole || !drawn_;

  blits_.clear();
  // What lies under an opaque picture over the whole stage is hidden: it is neither drawn nor
  // kept (a lesson's backdrop over the game it teaches), and only the bars need clearing, which
  // at full-screen sizes saves as much as a dozen bugs.
  const std::optional<size_t> cover = scale_ > 0 ? opaque_cover(scene) : std::nullopt;
  if (scale_ > 0)
    for (size_t i = cover.value_or(0); i < scene.items.size(); ++i) {
      const movie::Item& item = scene.items[i];
      std::visit(
          [this](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, movie::Sprite>) sprite(it);
            else if constexpr (std::is_same_v<T, movie::Text>) text(it);
            else if constexpr (std::is_same_v<T, movie::Shape>) shape(it);
            else widget(it);
          },
          item);
    }

  const SDL_Rect stage{ox_, oy_, px(kStageW), px(kStageH)};
  std::vector<SDL_Rect> drawn;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (whole) {
    if (cover) clear_bars(ow, oh);
    else SDL_RenderClear(renderer_);
    drawn = {{0, 0, ow, oh}};
    SDL_RenderSetClipRect(renderer_, &stage);
    for (const Blit& b : blits_) run(b);
  } else {
    drawn = damage(stage);
    for (const SDL_Rect& r : drawn) {
      SDL_RenderSetClipRect(renderer_, &r);
      if (!cover) SDL_RenderFillRect(renderer_, &r);
      for (const Blit& b : blits_)
        if (SDL_HasIntersection(&b.dst, &r)) run(b);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::swap(blits_, last_blits_);
  drawn_ = true;
  if (lw || lh) SDL_RenderSetLogicalSize(renderer_, lw, lh);
  return drawn;
}

}  // namespace quelt::render
