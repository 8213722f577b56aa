#pragma once
// A texture to draw on with cairo. On the software renderer a texture is plain memory, and cairo
// draws straight into it: a full-screen picture never exists twice, once for cairo and once for
// SDL. Other renderers get an image of cairo's, uploaded once.

#include <SDL.h>
#include <cairo.h>

#include <functional>

#include "render/texture_cache.h"

namespace quelt::render {

class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  bool ok() const;

  // Rows y0 to y1 of the canvas as a cairo surface of their own, drawn into with the canvas's
  // coordinates, and turned into straight alpha after: work for other threads than the one that
  // made the canvas, each on rows of its own. True when every pixel of them is opaque.
  bool paint_rows(int y0, int y1, const std::function<void(cairo_t*)>& paint);

  // The drawn texture, its pixels in straight alpha; a null texture when SDL could not make one.
  CachedTexture finish();
  // ... when every row has been painted by paint_rows, `opaque` telling whether all were.
  CachedTexture finish_rows(bool opaque);

 private:
  int w_, h_;
  SDL_Texture* texture_ = nullptr;
  bool in_texture_ = false;  // cairo draws into the texture's own pixels
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// True for SDL's software renderer, whose textures are memory that can be drawn into.
bool draws_in_memory(SDL_Renderer* renderer);

}  // namespace quelt::render
