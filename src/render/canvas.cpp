/*
 * Holds a cairo image to draw on and turns its pixels into an SDL texture. The conversion rewrites
 * the image in place, so to_texture is the last step: a second call would convert pixels already
 * straight.
 */
#include "render/canvas.h"

#include <cstdint>

namespace quelt::render {

Canvas::Canvas(int w, int h)
    : w_(w), h_(h), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::ok() const {
  return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

CachedTexture Canvas::to_texture(SDL_Renderer* renderer) {
  if (!ok()) return {};
  // cairo may still hold drawing back; the pixels are read directly from here on.
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  bool opaque = true;
  for (int y = 0; y < h_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w_; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 255) continue;
      opaque = false;
      if (a == 0) continue;
      // Divides alpha out, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
      // The cap keeps a channel within its eight bits.
      const auto straight = [a](uint32_t c) { return c >= a ? 255u : (c * 255 + a / 2) / a; };
      row[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
    }
  }
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w_, h_);
  if (!t) return {};
  SDL_UpdateTexture(t, nullptr, data, stride);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return {t, w_, h_, opaque};
}

}  // namespace quelt::render
