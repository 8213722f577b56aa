#pragma once
// For tests: two pictures compared as a player sees them differ. The mean colour of every small
// block of pixels is compared, so that rounding and the softness of an edge resampled from a
// slightly larger drawing pass, while a region left undrawn, a black box or a missing picture
// does not.

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quelt::render::testing {

struct PixelMatch {
  int worst = 0;                  // the largest difference of a block's mean colour in a channel, 0 to 255
  SDL_Rect where{};               // that block
  uint32_t mine = 0, theirs = 0;  // its mean colours, 0xRRGGBB

  std::string describe() const {
    char buf[200];
    std::snprintf(buf, sizeof buf, "the block of %dx%d pixels at %d,%d is #%06x, not #%06x (a channel %d apart)",
                  where.w, where.h, where.x, where.y, mine, theirs, worst);
    return buf;
  }
};

// The mean colours of two ARGB8888 surfaces of one size, block by block of `block` pixels a side.
inline PixelMatch match(const SDL_Surface* mine, const SDL_Surface* theirs, int block) {
  PixelMatch m;
  const auto at = [](const SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x];
  };
  for (int by = 0; by < mine->h; by += block)
    for (int bx = 0; bx < mine->w; bx += block) {
      const int w = std::min(block, mine->w - bx), h = std::min(block, mine->h - by);
      long a[3] = {}, b[3] = {};
      for (int y = by; y < by + h; ++y)
        for (int x = bx; x < bx + w; ++x)
          for (int c = 0; c < 3; ++c) {
            a[c] += (at(mine, x, y) >> (16 - 8 * c)) & 0xff;
            b[c] += (at(theirs, x, y) >> (16 - 8 * c)) & 0xff;
          }
      const long n = static_cast<long>(w) * h;
      int diff = 0;
      uint32_t ma = 0, mb = 0;
      for (int c = 0; c < 3; ++c) {
        diff = std::max(diff, static_cast<int>(std::labs(a[c] - b[c]) / n));
        ma = ma << 8 | static_cast<uint32_t>(a[c] / n);
        mb = mb << 8 | static_cast<uint32_t>(b[c] / n);
      }
      if (diff > m.worst) m = {diff, {bx, by, w, h}, ma, mb};
    }
  return m;
}

// Writes an ARGB8888 surface as an opaque PNG, for a failed test to show.
inline void save(const SDL_Surface* s, const std::string& path) {
  cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels),
                                                               CAIRO_FORMAT_RGB24, s->w, s->h, s->pitch);
  cairo_surface_write_to_png(image, path.c_str());
  cairo_surface_destroy(image);
}

}  // namespace quelt::render::testing
