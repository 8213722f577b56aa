#include "render/straight_alpha.h"

#include <array>
#include <cstddef>

namespace quelt::render {

namespace {

// A premultiplied channel c under alpha a is c * 255 / a, rounded, in straight alpha; looked up,
// as a turning picture's edges are converted every frame.
using Quotients = std::array<std::array<uint8_t, 256>, 256>;

const Quotients& quotients() {
  static const Quotients table = [] {
    Quotients q{};
    for (uint32_t a = 1; a < 256; ++a)
      for (uint32_t c = 0; c < 256; ++c) q[a][c] = static_cast<uint8_t>(c >= a ? 255u : (c * 255 + a / 2) / a);
    return q;
  }();
  return table;
}

}  // namespace

bool straighten(unsigned char* pixels, int w, int h, int stride, uint8_t fade) {
  const Quotients& q = quotients();
  bool opaque = fade == 255;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a != 255) opaque = false;  // a clear pixel too: the picture must be blended
      if (a == 0) continue;
      uint32_t rgb = p & 0xffffff;
      if (a != 255) {
        const auto& by = q[a];
        rgb = (uint32_t{by[(p >> 16) & 0xff]} << 16) | (uint32_t{by[(p >> 8) & 0xff]} << 8) | by[p & 0xff];
      }
      row[x] = ((fade == 255 ? a : (a * fade + 127) / 255) << 24) | rgb;
    }
  }
  return opaque;
}

}  // namespace quelt::render
