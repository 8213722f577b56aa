/*
 * Unpacks a table entry picked by the code's last decimal digit into red, green and blue bytes: 13
 * takes 16776960 and becomes 255, 255, 0, fully opaque.
 */
#include "board/highlight.h"

#include <cstdint>

namespace quelt::board {

movie::Color highlight_color(int color) {
  static constexpr int kRgb[] = {16711680, 16744192, 16776960, 65280, 65535, 255, 16711935, 16777215};
  const int c = color % 10;
  const int rgb = c >= 1 && c <= 8 ? kRgb[c - 1] : 16777215;
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>((rgb >> 8) & 255), static_cast<uint8_t>(rgb & 255),
          255};
}

}  // namespace quelt::board
