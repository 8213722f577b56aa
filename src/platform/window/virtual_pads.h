#pragma once
// Gamepads of SDL's own making, for quelt-headless and tests: no hardware is needed. They are
// plugged in and pulled out, their buttons pressed and their left sticks leant, and what they do
// comes back as the window's events through Gamepads, as a real pad's would. Only these pads are
// taken, whatever is plugged into the machine.

#include <vector>

#include "platform/window/gamepads.h"

namespace quelt::window {

class VirtualPads {
 public:
  VirtualPads() : pads_(true) {}
  ~VirtualPads();
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  // Plugs a pad in: one of the layout SDL knows as a gamepad, or (`mapped` false) a joystick it
  // has no mapping for. Throws std::runtime_error when SDL cannot make one.
  void connect(bool mapped);
  // Pulls out the pad plugged in last; false when there is none.
  bool disconnect();
  // Presses or lets go a button of the last pad plugged in (SDL_GameControllerButton), or leans
  // its stick's axis (SDL_GameControllerAxis); false when there is no pad.
  bool button(int button, bool down);
  bool axis(int axis, int value);

  // The window's events of all that happened since the last call.
  std::vector<Event> events();

 private:
  Gamepads pads_;
  // The pads plugged in, in their order, by SDL's instance id and as opened to be played.
  std::vector<SDL_JoystickID> attached_;
  std::vector<SDL_Joystick*> joysticks_;
};

}  // namespace quelt::window
