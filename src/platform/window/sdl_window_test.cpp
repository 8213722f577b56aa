// The SDL window without a display server: a clear message instead of an invisible game.

#include "platform/window/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quelt::window {
namespace {

TEST(SdlWindow, WithoutADisplayServerSaysSo) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  try {
    SdlWindow w;
    FAIL() << "a window without a display";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no display found"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace quelt::window
