#pragma once
// cairo's pixels are premultiplied and SDL blends straight alpha: pixels are converted once,
// where they are drawn, not at every copy.

#include <cstdint>

namespace quelt::render {

// Turns w x h premultiplied ARGB pixels, rows `stride` bytes apart, into straight alpha in
// place, their alpha scaled by `fade` / 255. True when every pixel is left fully opaque: such a
// picture may be copied without blending.
bool straighten(unsigned char* pixels, int w, int h, int stride, uint8_t fade = 255);

}  // namespace quelt::render
