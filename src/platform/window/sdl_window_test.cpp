// The SDL window without a display server: a clear message instead of an invisible game.

#include "platform/window/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quelt::window {
namespace {

TEST(SdlWindow, WithoutADisplayServerSaysSo) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  try {
    SdlWindow w({});
    FAIL() << "a window without a display";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no display found"), std::string::npos) << e.what();
  }
}

// SDL falls back to its offscreen driver when the X display cannot be opened, and says nothing:
// the game names the display and what its socket answers.
TEST(SdlWindow, WithADisplayThatCannotBeOpenedSaysWhichAndWhy) {
  int number = 60000;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  const std::string display = ":" + std::to_string(number);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", display.c_str(), 1);
  try {
    SdlWindow w({});
    FAIL() << "a window on a display that is not there";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("no display found"), std::string::npos) << what;
    EXPECT_NE(what.find("\"" + display + "\""), std::string::npos) << what;
    EXPECT_NE(what.find("/tmp/.X11-unix/X" + std::to_string(number) + ": No such file or directory"), std::string::npos)
        << what;
  }
  unsetenv("DISPLAY");
}

}  // namespace
}  // namespace quelt::window
