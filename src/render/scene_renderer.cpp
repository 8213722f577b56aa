#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "render/canvas.h"
#include "render/straight_alpha.h"
#include "render/turned.h"

namespace quelt::render {

namespace {

// Sizes of the drawings a growing or shrinking picture is resampled from: a quarter apart.
constexpr double kResizeStep = 1.25;

// Frames a picture's size must hold before it counts as still and is drawn at that size.
constexpr int kStillFrames = 4;

// A change of size beyond this share is a jump to a new size, not a step of growth.
constexpr double kJump = 0.15;

// A picture that fills the stage exactly, upright and at full alpha; not a fill, which needs no
// picture to be kept.
bool fills_stage(const Pictures& p, const movie::Sprite& s) {
  return p.shows(s) && !p.fill_of(s) && s.alpha >= 1 && Pictures::turn(s) == 0 && p.px(s.box.x) == 0 &&
         p.px(s.box.y) == 0 && p.width(s) == p.px(kStageW) && p.height(s) == p.px(kStageH);
}

// An upright picture at full alpha over all of the stage, perhaps beyond it (a zooming one).
bool covers_stage(const Pictures& p, const movie::Sprite& s) {
  return p.shows(s) && s.alpha >= 1 && Pictures::turn(s) == 0 && s.box.x <= 0 && s.box.y <= 0 &&
         s.box.x + s.box.w >= kStageW && s.box.y + s.box.h >= kStageH;
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Rectangles that overlap become one, until none do.
void join_overlapping(std::vector<SDL_Rect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
}

// The two rectangles whose union wastes least are joined, until no more than `most` are left.
void join_down_to(std::vector<SDL_Rect>& rects, size_t most) {
  while (rects.size() > most) {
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
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, size_t cache_bytes)
    : renderer_(renderer),
      cache_(cache_bytes),
      early_(renderer),
      pictures_(renderer, 0, 0, 0),
      in_memory_(draws_in_memory(renderer)) {}

size_t SceneRenderer::texture_bytes() const {
  size_t n = cache_.bytes() + scratch_.bytes();
  for (const auto& [key, t] : turned_) n += static_cast<size_t>(t.copy.w) * static_cast<size_t>(t.copy.h) * 4;
  return n;
}

const CachedTexture* SceneRenderer::found_or_made(const std::string& key, const std::function<CachedTexture()>& make) {
  if (const CachedTexture* hit = cache_.find(key)) return hit;
  CachedTexture t = make();
  if (!t.texture) return nullptr;
  ++made_;
  t.serial = ++serial_;
  return cache_.put(key, t);
}

const CachedTexture* SceneRenderer::picture(const std::string& key, int w, int h,
                                            const std::function<void(cairo_t*)>& paint) {
  if (const CachedTexture* hit = cache_.find(key)) return hit;
  if (w <= 0 || h <= 0) return nullptr;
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
  // Only a growing or shrinking picture is resampled: once it stands still it is drawn as it is.
  return cache_.put(key, t, true);
}

void SceneRenderer::put(const CachedTexture& t, const Stamp& at) {
  if (in_memory_ && !quarter_turn(at.turn)) {
    if (const CachedTexture* c = turned_copy_of(t, at.turn)) {
      const SDL_Rect dst{at.x + (t.w - c->w) / 2, at.y + (t.h - c->h) / 2, c->w, c->h};
      blit({c->texture, c->serial, {}, dst, dst, at.alpha, true, 0, false});
    }
    return;
  }
  const bool blend = !t.opaque || at.alpha < 255 || at.turn != 0;
  blit({t.texture, t.serial, {}, {at.x, at.y, t.w, t.h}, covered(t.w, t.h, at), at.alpha, blend, at.turn, false});
}

const CachedTexture* SceneRenderer::turned_copy_of(const CachedTexture& t, double turn) {
  const auto key = std::make_pair(t.serial, std::lround(turn * 100));
  auto it = turned_.find(key);
  if (it == turned_.end()) {
    CachedTexture copy = turned_copy(renderer_, t, turn);
    if (!copy.texture) return nullptr;
    copy.serial = ++serial_;
    it = turned_.emplace(key, Turned{copy, frame_}).first;
  }
  it->second.frame = frame_;
  return &it->second.copy;
}

void SceneRenderer::drop_turned_copies(unsigned long frame) {
  std::erase_if(turned_, [frame](const auto& entry) {
    if (entry.second.frame < frame) SDL_DestroyTexture(entry.second.copy.texture);
    return entry.second.frame < frame;
  });
}

bool SceneRenderer::Blit::same_as(const Blit& b) const {
  return !fresh && !b.fresh && texture == b.texture && serial == b.serial && SDL_RectEquals(&src, &b.src) &&
         SDL_RectEquals(&dst, &b.dst) && alpha == b.alpha && blend == b.blend && turn == b.turn && colour == b.colour;
}

void SceneRenderer::run(const Blit& b) {
  if (b.texture) copy_texture(renderer_, b.texture, b.src, b.dst, b.alpha, b.blend, b.turn);
  else fill_rect(renderer_, {b.dst, b.colour});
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
    if (now) add(now->bounds);
    if (before) add(before->bounds);
  }
  join_overlapping(rects);
  constexpr size_t kMostRects = 6;
  join_down_to(rects, kMostRects);
  return rects;
}

bool SceneRenderer::changing(const std::string& base, long w, long h) {
  Sizes& p = sizes_[base];
  if (p.frame != frame_) {
    p.before = p.frame + 1 == frame_ ? std::move(p.now) : std::vector<Sizes::Held>{};
    p.now.clear();
    p.frame = frame_;
  }
  const auto same = [w, h](const Sizes::Held& held) { return held.w == w && held.h == h; };
  auto now = std::find_if(p.now.begin(), p.now.end(), same);
  if (now == p.now.end()) {
    const auto before = std::find_if(p.before.begin(), p.before.end(), same);
    p.now.push_back({w, h, before == p.before.end() ? 1 : before->frames + 1});
    now = p.now.end() - 1;
  }
  // A picture that stood still, or comes up at a size far from the one it had, has jumped to it
  // (a panel the next screen shows larger): it is drawn at once as it now stands, as a growing
  // one moves by a few hundredths a frame. The window stops drawing a screen that holds still, so
  // this may be the last picture of it that is ever drawn, and a screen shown for only a frame or
  // two before it went may have been drawn no more than that.
  const auto far = [&](const Sizes::Held& held) {
    return std::abs(held.w - w) > kJump * std::max(held.w, w) || std::abs(held.h - h) > kJump * std::max(held.h, h);
  };
  const bool jumped = now->frames == 1 && std::all_of(p.before.begin(), p.before.end(), [&](const Sizes::Held& held) {
                        return held.frames >= kStillFrames || far(held);
                      });
  return !p.before.empty() && now->frames < kStillFrames && !jumped;
}

std::string SceneRenderer::step_key(const movie::Sprite& s, int w, int h) {
  const auto step = [](int n) { return static_cast<int>(std::ceil(std::log(n) / std::log(kResizeStep))); };
  char buf[40];
  std::snprintf(buf, sizeof buf, "|~%d|%d", step(w), step(h));
  return Pictures::base(s) + buf;
}

const CachedTexture* SceneRenderer::step_picture(const movie::Sprite& s, int w, int h) {
  // One drawing per step of a quarter in size serves every size a little below it.
  const auto step = [](int n) { return static_cast<int>(std::ceil(std::log(n) / std::log(kResizeStep))); };
  const auto size_of = [](int k) { return static_cast<int>(std::ceil(std::pow(kResizeStep, k))); };
  const int pw = size_of(step(w)), ph = size_of(step(h));
  return picture(step_key(s, w, h), pw, ph, [&](cairo_t* cr) { Pictures::paint(cr, s, pw, ph); });
}

void SceneRenderer::resampled(const movie::Sprite& s, int w, int h) {
  const CachedTexture* source = step_picture(s, w, h);
  const Stamp at = pictures_.stamp(s);
  const TurnedBox box = turned_box(w, h, at.turn);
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
  straighten(data, box.w, box.h, pitch, at.alpha);
  SDL_UnlockTexture(into);
  const SDL_Rect dst{at.x + (w - box.w) / 2, at.y + (h - box.h) / 2, box.w, box.h};
  blit({into, 0, part, dst, dst, 255, true, 0, true});
}

// SDL's software renderer would scale a picture from fresh surfaces at every copy: every picture
// is copied at its own size, from a drawing of its own or, while it grows or shrinks, from one
// resampled by cairo.
void SceneRenderer::sprite(const movie::Sprite& s, const Need& need) {
  if (need.fill) {
    if (const std::optional<Fill> f = pictures_.fill_of(s))
      blit({nullptr, 0, {}, f->rect, f->rect, f->colour.a, f->colour.a < 255, 0, false, f->colour});
    return;
  }
  if (need.resampled) return resampled(s, pictures_.width(s), pictures_.height(s));
  if (const CachedTexture* t = found_or_made(need.key, [&] { return pictures_.make(s); })) put(*t, pictures_.stamp(s));
}

template <class Item>
void SceneRenderer::simple(const Item& item, const Need& need) {
  const CachedTexture* t = found_or_made(need.key, [&] { return pictures_.make(item); });
  if (!t) return;
  if constexpr (std::is_same_v<Item, movie::Text>) put(*t, pictures_.stamp(item, *t));
  else put(*t, pictures_.stamp(item));
}

std::vector<SceneRenderer::Stack> SceneRenderer::stacks(const Pictures& pictures, const movie::Scene& scene) {
  std::vector<Stack> all;
  for (size_t i = 0; i < scene.items.size(); ++i) {
    const auto* s = std::get_if<movie::Sprite>(&scene.items[i]);
    if (!s || !fills_stage(pictures, *s)) continue;
    if (!all.empty() && all.back().first + all.back().count == i) {
      all.back().key += "+" + pictures.key(*s);
      ++all.back().count;
    } else {
      all.push_back({i, 1, pictures.key(*s)});
    }
  }
  return all;
}

void SceneRenderer::prepare(const movie::Scene& scene, SDL_Point output) {
  const double scale = std::min(output.x / double(kStageW), output.y / double(kStageH));
  if (!(scale > 0)) return;
  const Pictures at(renderer_, scale, 0, 0);
  for (const Stack& stack : stacks(at, scene)) {
    std::vector<movie::Sprite> sprites;
    for (size_t i = stack.first; i < stack.first + stack.count; ++i)
      sprites.push_back(std::get<movie::Sprite>(scene.items[i]));
    const int w = at.width(sprites.front()), h = at.height(sprites.front());
    early_.draw(stack.key, scale, w, h, std::move(sprites));
  }
}

const CachedTexture* SceneRenderer::stack_picture(const movie::Scene& scene, const Stack& stack) {
  return found_or_made(stack.key, [&] {
    if (CachedTexture early = early_.take(stack.key, scale_); early.texture) return early;
    const auto& first = std::get<movie::Sprite>(scene.items[stack.first]);
    if (stack.count == 1) return pictures_.make(first);
    return pictures_.canvas(pictures_.width(first), pictures_.height(first), [&](cairo_t* cr) {
      for (size_t i = stack.first; i < stack.first + stack.count; ++i) {
        const auto& s = std::get<movie::Sprite>(scene.items[i]);
        Pictures::paint(cr, s, pictures_.width(s), pictures_.height(s));
      }
    });
  });
}

std::optional<size_t> SceneRenderer::cover(const movie::Scene& scene, const std::vector<Stack>& all) {
  auto stack = all.rbegin();
  for (size_t i = scene.items.size(); i-- > 0;) {
    while (stack != all.rend() && stack->first > i) ++stack;
    if (stack != all.rend() && stack->first + stack->count - 1 == i) {
      // Known once drawn; a stack is drawn here the first time, as it is shown anyway unless a
      // stack above it hides it.
      auto known = opaque_.find(stack->key);
      if (known == opaque_.end()) {
        const CachedTexture* t = stack_picture(scene, *stack);
        known = opaque_.emplace(stack->key, t && t->opaque).first;
      }
      if (known->second) return stack->first;
      i = stack->first;
      continue;
    }
    // A larger picture may be zooming, and is known only once it is drawn as it stands.
    const auto* s = std::get_if<movie::Sprite>(&scene.items[i]);
    if (!s || !covers_stage(pictures_, *s)) continue;
    if (const CachedTexture* t = cache_.find(pictures_.key(*s)); t && t->opaque) return i;
  }
  return std::nullopt;
}

SceneRenderer::Need SceneRenderer::need_of(const movie::Sprite& s, const SDL_Rect& stage) {
  if (!pictures_.shows(s)) return {};
  if (pictures_.fill_of(s)) {
    Need fill;
    fill.fill = true;
    return fill;
  }
  // A picture wholly beside the stage (a bug still marching in) is not drawn yet.
  const int w = pictures_.width(s), h = pictures_.height(s);
  const SDL_Rect bounds = covered(w, h, pictures_.stamp(s));
  if (!SDL_HasIntersection(&bounds, &stage)) return {};
  Need need{pictures_.key(s)};
  // A growing or shrinking picture is drawn exactly once its box holds still.
  if (changing(Pictures::base(s), w, h) && !cache_.find(need.key)) {
    need.key = step_key(s, w, h);
    need.resampled = true;
  }
  return need;
}

template <class Item>
SceneRenderer::Need SceneRenderer::need_of(const Item& item, const SDL_Rect& /*stage*/) {
  if (!pictures_.shows(item)) return {};
  return {pictures_.key(item)};
}

void SceneRenderer::plan(const movie::Scene& scene, size_t from, const std::vector<Stack>& all, const SDL_Rect& stage) {
  needs_.assign(scene.items.size(), Need{});
  auto stack = all.begin();
  for (size_t i = from; i < scene.items.size(); ++i) {
    while (stack != all.end() && stack->first + stack->count <= i) ++stack;
    Need& need = needs_[i];
    if (stack != all.end() && stack->first == i && stack->count > 1) {
      need.key = stack->key;
      need.stack = stack->count;
    } else {
      std::visit([&](const auto& it) { need = need_of(it, stage); }, scene.items[i]);
    }
    if (!need.key.empty()) cache_.find(need.key);
    if (need.stack > 1) i += need.stack - 1;
  }
}

void SceneRenderer::clear_bars(int ow, int oh, int ox, int oy) {
  const int sw = pictures_.px(kStageW), sh = pictures_.px(kStageH);
  const SDL_Rect bars[] = {
      {0, 0, ow, oy}, {0, oy + sh, ow, oh - oy - sh}, {0, oy, ox, sh}, {ox + sw, oy, ow - ox - sw, sh}};
  for (const SDL_Rect& b : bars)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
}

void SceneRenderer::rescale(double scale) {
  if (scale != scale_) {  // every picture is drawn again for the new size
    cache_.clear();
    scratch_.clear();
    drop_turned_copies();
    sizes_.clear();
    opaque_.clear();
    drawn_ = false;
  }
  scale_ = scale;
}

std::optional<size_t> SceneRenderer::note_copies(const movie::Scene& scene, const SDL_Rect& stage) {
  blits_.clear();
  if (scale_ <= 0) return std::nullopt;
  const std::vector<Stack> all = stacks(pictures_, scene);
  // What lies under an opaque picture over the whole stage is hidden: it is neither drawn nor
  // kept (a lesson's backdrop over the game it teaches), and only the bars need clearing, which
  // at full-screen sizes saves as much as a dozen bugs.
  const std::optional<size_t> hidden_below = cover(scene, all);
  plan(scene, hidden_below.value_or(0), all, stage);
  for (size_t i = hidden_below.value_or(0); i < scene.items.size(); ++i) {
    const Need& need = needs_[i];
    if (need.key.empty() && !need.fill) continue;
    if (need.stack > 1) {
      const auto stack = std::find_if(all.begin(), all.end(), [i](const Stack& s) { return s.first == i; });
      if (const CachedTexture* t = stack_picture(scene, *stack))
        put(*t, pictures_.stamp(std::get<movie::Sprite>(scene.items[i])));
      i += need.stack - 1;
      continue;
    }
    std::visit(
        [&](const auto& it) {
          if constexpr (std::is_same_v<std::decay_t<decltype(it)>, movie::Sprite>) sprite(it, need);
          else simple(it, need);
        },
        scene.items[i]);
  }
  return hidden_below;
}

std::vector<SDL_Rect> SceneRenderer::copy_out(bool whole, bool covered_stage, SDL_Point output, const SDL_Rect& stage) {
  std::vector<SDL_Rect> drawn;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (whole) {
    if (covered_stage) {
      clear_bars(output.x, output.y, stage.x, stage.y);
    } else {
      const SDL_Rect all{0, 0, output.x, output.y};
      SDL_RenderFillRect(renderer_, &all);
    }
    drawn = {{0, 0, output.x, output.y}};
    SDL_RenderSetClipRect(renderer_, &stage);
    for (const Blit& b : blits_) run(b);
  } else {
    drawn = damage(stage);
    for (const SDL_Rect& r : drawn) {
      SDL_RenderSetClipRect(renderer_, &r);
      if (!covered_stage) SDL_RenderFillRect(renderer_, &r);
      for (const Blit& b : blits_)
        if (SDL_HasIntersection(&b.bounds, &r)) run(b);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return drawn;
}

std::vector<SDL_Rect> SceneRenderer::draw(const movie::Scene& scene, bool whole, SDL_Point area) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (area.x > 0 && area.y > 0) ow = std::min(ow, area.x), oh = std::min(oh, area.y);
  rescale(std::min(ow / double(kStageW), oh / double(kStageH)));
  const int ox = static_cast<int>(std::lround((ow - kStageW * scale_) / 2));
  const int oy = static_cast<int>(std::lround((oh - kStageH * scale_) / 2));
  pictures_ = Pictures(renderer_, scale_, ox, oy);
  pictures_.before_making = [this](size_t bytes) { cache_.make_room(bytes); };
  cache_.begin_frame();
  scratch_.begin_frame();
  ++frame_;
  whole = whole || !drawn_;

  const SDL_Rect stage{ox, oy, pictures_.px(kStageW), pictures_.px(kStageH)};
  const std::optional<size_t> hidden_below = note_copies(scene, stage);
  std::vector<SDL_Rect> drawn = copy_out(whole, hidden_below.has_value(), {ow, oh}, stage);
  cache_.trim();
  drop_turned_copies(frame_);
  early_.clear();  // painted for another size
  std::swap(blits_, last_blits_);
  drawn_ = true;
  return drawn;
}

}  // namespace quelt::render
