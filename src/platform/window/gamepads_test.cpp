// The gamepads through SDL's own virtual ones: what a pad does comes out as the window's events.

#include "platform/window/virtual_pads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelt::window {
namespace {

using movie::Key;

// "down pad_a", "up pad_left", "removed", "unusable NAME".
std::vector<std::string> said(const std::vector<Event>& events) {
  std::vector<std::string> out;
  for (const Event& e : events) {
    const std::string key = std::to_string(static_cast<int>(e.key) - static_cast<int>(Key::pad_a));
    switch (e.kind) {
      case Event::Kind::key_down: out.push_back("down " + key); break;
      case Event::Kind::key_up: out.push_back("up " + key); break;
      case Event::Kind::pad_removed: out.push_back("removed"); break;
      case Event::Kind::pad_unusable: out.push_back("unusable " + e.text); break;
      default: out.push_back("other"); break;
    }
  }
  return out;
}

// The pad's keys as `said` names them: A is 0, then B, X, Y, Start, left, right, up, down.
const std::string kA = "0", kLeft = "5", kRight = "6", kDown = "8";

TEST(Gamepads, ButtonsComeAsKeysAndTheDpadAndTheStickAreOneSetOfDirections) {
  VirtualPads pads;
  pads.connect(true);
  EXPECT_TRUE(said(pads.events()).empty()) << "plugging in a pad says nothing";
  pads.button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(said(pads.events()), std::vector<std::string>{"down " + kA});
  pads.button(SDL_CONTROLLER_BUTTON_A, false);
  pads.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(said(pads.events()), (std::vector<std::string>{"up " + kA, "down " + kLeft}));
  pads.axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  pads.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_TRUE(said(pads.events()).empty()) << "the stick still points left";
  // The stick lets go only once well back towards the middle, so that it does not chatter.
  for (const auto& [value, events] : std::vector<std::pair<int, std::vector<std::string>>>{
           {-12000, {}}, {-5000, {"up " + kLeft}}, {-12000, {}}, {20000, {"down " + kRight}}}) {
    pads.axis(SDL_CONTROLLER_AXIS_LEFTX, value);
    EXPECT_EQ(said(pads.events()), events) << "at " << value;
  }
  pads.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  EXPECT_EQ(said(pads.events()), (std::vector<std::string>{"down " + kDown}));
}

TEST(Gamepads, APadPulledOutLetsGoWhatItHeldAndOneWithoutAMappingIsNamedAndLeftAlone) {
  VirtualPads pads;
  pads.connect(true);
  pads.events();
  pads.button(SDL_CONTROLLER_BUTTON_A, true);
  pads.events();
  pads.disconnect();
  EXPECT_EQ(said(pads.events()), (std::vector<std::string>{"up " + kA, "removed"}));
  pads.connect(false);
  EXPECT_EQ(said(pads.events()), std::vector<std::string>{"unusable Quelt virtual joystick"});
  pads.button(0, true);
  pads.disconnect();
  EXPECT_TRUE(said(pads.events()).empty()) << "a joystick that was never taken is not missed";
}

}  // namespace
}  // namespace quelt::window
