#pragma once
// Each item of a scene as one picture at the output's scale: the key that names everything that
// decides its pixels, its drawing with cairo into a texture, and where it goes. The scene renderer
// keeps such pictures from frame to frame; a plain redraw makes every one anew. Both put them on
// the output the same way: a turned picture is drawn upright and turned as it is copied.

#include <SDL.h>
#include <cairo.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/movie/scene.h"
#include "render/texture_cache.h"

namespace quelt::render {

constexpr int kStageW = 800, kStageH = 600;

// Where a picture goes: its top-left corner in output pixels, its alpha, and its turn about its
// centre.
struct Stamp {
  int x = 0, y = 0;
  Uint8 alpha = 255;
  double turn = 0;  // degrees, clockwise on the screen
};

// A plain rectangle of one colour, filled onto the output as it is: it needs no picture.
struct Fill {
  SDL_Rect rect;
  movie::Color colour;
};

class Pictures {
 public:
  // The stage drawn at `scale` output pixels a stage unit, its top-left corner at (ox, oy).
  Pictures(SDL_Renderer* renderer, double scale, int ox, int oy)
      : renderer_(renderer), scale_(scale), ox_(ox), oy_(oy) {}

  // Called with the bytes of each texture just before it is made, so that room can be made first.
  std::function<void(size_t)> before_making;

  double scale() const { return scale_; }
  // Output pixels of a length in stage units.
  int px(double stage) const;

  // Whether the item shows at all: not clear, not empty, not absurdly large.
  bool shows(const movie::Sprite& s) const;
  bool shows(const movie::Text& t) const;
  bool shows(const movie::Shape& s) const;
  bool shows(const movie::Widget& w) const;

  // The key naming everything that decides the item's pixels, at this scale; a sprite's at its
  // exact size, unturned.
  std::string key(const movie::Sprite& s) const;
  std::string key(const movie::Text& t) const;
  std::string key(const movie::Shape& s) const;
  std::string key(const movie::Widget& w) const;

  // An upright sprite whose art is one colour all over is filled, not drawn (art::flat_colour).
  std::optional<Fill> fill_of(const movie::Sprite& s) const;

  // The item drawn into a texture of its own; a null texture when it cannot be drawn.
  CachedTexture make(const movie::Sprite& s) const;
  CachedTexture make(const movie::Text& t) const;
  CachedTexture make(const movie::Shape& s) const;
  CachedTexture make(const movie::Widget& w) const;

  // Where the item's picture goes.
  Stamp stamp(const movie::Sprite& s) const;
  Stamp stamp(const movie::Text& t, const CachedTexture& made) const;
  Stamp stamp(const movie::Shape& s) const;
  Stamp stamp(const movie::Widget& w) const;

  // A sprite's size in output pixels, and its turn as it is put.
  int width(const movie::Sprite& s) const { return px(s.box.w); }
  int height(const movie::Sprite& s) const { return px(s.box.h); }
  static double turn(const movie::Sprite& s);
  // What names a sprite's picture apart from its size.
  static std::string base(const movie::Sprite& s);
  static std::string size_key(int w, int h);
  // Paints the sprite's picture over (0, 0)-(w, h) pixels of `cr`.
  static void paint(cairo_t* cr, const movie::Sprite& s, double w, double h);
  // A texture of w x h pixels drawn by `paint`; a null texture when it cannot be made.
  CachedTexture canvas(int w, int h, const std::function<void(cairo_t*)>& paint) const;

 private:
  SDL_Renderer* renderer_;
  double scale_;
  int ox_, oy_;
};

// The output pixels a picture of w x h pixels covers when put at `at`.
SDL_Rect covered(int w, int h, const Stamp& at);

// Fills `f` onto the output, blended by its colour's alpha; the renderer is left drawing in opaque
// black.
void fill_rect(SDL_Renderer* renderer, const Fill& f);

// Copies `src` of a texture (all of it when empty) to `dst`, with `alpha` and blended or not,
// turned by `turn` degrees about the centre of `dst`.
void copy_texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Uint8 alpha,
                  bool blend, double turn);

}  // namespace quelt::render
