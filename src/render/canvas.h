#pragma once
// A cairo image the size of one texture: draw on it, then turn it into an SDL texture.

#include <SDL.h>
#include <cairo.h>

#include "render/texture_cache.h"

namespace quelt::render {

class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  bool ok() const;

  // cairo's pixels are premultiplied and SDL blends straight alpha: the pixels are converted
  // once here, not at every copy. A null texture when SDL cannot make one.
  CachedTexture to_texture(SDL_Renderer* renderer);

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace quelt::render
