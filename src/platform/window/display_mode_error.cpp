/*
 * Formats the refused size and depth into the exception's text: 800, 600 and 16 give "Display mode
 * cannot be changed (800x600 16bit)".
 */
#include <cstdio>

#include "platform/window/window.h"

namespace quelt::window {

namespace {
std::string describe(int width, int height, int bits) {
  char text[96];
  std::snprintf(text, sizeof text, "Display mode cannot be changed (%dx%d %dbit)", width, height, bits);
  return text;
}
}  // namespace

DisplayModeError::DisplayModeError(int width, int height, int bits)
    : std::runtime_error(describe(width, height, bits)) {}

}  // namespace quelt::window
