/*
 * Hands cairo a surface to draw on and turns the result into an SDL texture. Cairo leaves
 * premultiplied colour, so the pixels pass through straighten before SDL blends them: finish does
 * the whole picture, paint_rows its own band. Both ways end in finish_rows, which gives the
 * texture away and comes last.
 */
#include "render/canvas.h"

#include "render/straight_alpha.h"

#include <cstddef>

namespace quelt::render {

bool draws_in_memory(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Canvas::Canvas(SDL_Renderer* renderer, int w, int h) : w_(w), h_(h) {
  const bool in_memory = draws_in_memory(renderer);
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                               in_memory ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  void* pixels = nullptr;
  // When the lock fails, in_texture_ stays false and the drawing goes through a cairo image
  // instead.
  int pitch = 0;
  // A new software texture's pixels are cleared, as a new cairo image's are.
  in_texture_ = texture_ && in_memory && SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0;
  surface_ = in_texture_ ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                               w, h, pitch)
                         : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr_ = cairo_create(surface_);
}

// Cairo's objects go first, since they may point into the locked pixels. After finish_rows
// texture_ is null and the caller's texture is left alone.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  if (in_texture_) SDL_UnlockTexture(texture_);
  if (texture_) SDL_DestroyTexture(texture_);
}

bool Canvas::ok() const {
  return texture_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
         cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

bool Canvas::paint_rows(int y0, int y1, const std::function<void(cairo_t*)>& paint) {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  unsigned char* rows = data + static_cast<ptrdiff_t>(y0) * stride;
  cairo_surface_t* band = cairo_image_surface_create_for_data(rows, CAIRO_FORMAT_ARGB32, w_, y1 - y0, stride);
  cairo_t* cr = cairo_create(band);
  // Canvas row y0 falls on the band's first row: with y0 = 150, a point at y = 160 lands on row
  // 10.
  cairo_translate(cr, 0, -y0);
  paint(cr);
  cairo_destroy(cr);
  // Pending drawing must reach memory before straighten reads the rows.
  cairo_surface_flush(band);
  cairo_surface_destroy(band);
  return straighten(rows, w_, y1 - y0, stride);
}

CachedTexture Canvas::finish() {
  if (!ok()) return {};
  cairo_surface_flush(surface_);
  return finish_rows(
      straighten(cairo_image_surface_get_data(surface_), w_, h_, cairo_image_surface_get_stride(surface_)));
}

CachedTexture Canvas::finish_rows(bool opaque) {
  if (!ok()) return {};
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  if (in_texture_) {
    SDL_UnlockTexture(texture_);
    // Keeps the destructor from unlocking a second time.
    in_texture_ = false;
  } else {
    SDL_UpdateTexture(texture_, nullptr, data, stride);
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  // Turned as it is copied, smoothly, whatever the renderer's default.
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  CachedTexture t;
  t.texture = texture_;
  t.w = w_;
  t.h = h_;
  t.opaque = opaque;
  // The caller now owns the texture; a further finish finds ok() false and returns a null one.
  texture_ = nullptr;
  return t;
}

}  // namespace quelt::render
