/*
 * Attaches virtual joysticks to SDL, works the newest one and turns SDL's queue into the window's
 * events. connect() pushes an instance id and an opened handle onto two parallel vectors, which
 * must stay the same length; disconnect(), button() and axis() use their last entries. A press or
 * a lean comes back to the caller through events(), which pumps SDL and hands what it polls to
 * pads_.
 */
#include "platform/window/virtual_pads.h"

#include <stdexcept>
#include <string>

namespace quelt::window {

VirtualPads::~VirtualPads() {
  // Runs in the destructor's body, so the pads are closed and detached while pads_ still exists.
  while (disconnect()) {
  }
}

void VirtualPads::connect(bool mapped) {
  if (!pads_.start()) throw std::runtime_error(std::string("no gamepads: ") + SDL_GetError());
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = mapped ? SDL_CONTROLLER_AXIS_MAX : 2;
  desc.nbuttons = mapped ? SDL_CONTROLLER_BUTTON_MAX : 4;
  desc.name = mapped ? "Quelt virtual gamepad" : "Quelt virtual joystick";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  if (device < 0) throw std::runtime_error(std::string("no virtual gamepad: ") + SDL_GetError());
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  // A device that cannot be opened has no entry in the vectors, so disconnect() would never find
  // it: it is detached here.
  if (!joystick) {
    SDL_JoystickDetachVirtual(device);
    throw std::runtime_error(std::string("no virtual gamepad: ") + SDL_GetError());
  }
  attached_.push_back(SDL_JoystickInstanceID(joystick));
  joysticks_.push_back(joystick);
}

bool VirtualPads::disconnect() {
  if (joysticks_.empty()) return false;
  const SDL_JoystickID id = attached_.back();
  SDL_JoystickClose(joysticks_.back());
  joysticks_.pop_back();
  attached_.pop_back();
  // Detaching takes a device index, which shifts as joysticks come and go; the instance id stays
  // the same, so the index is looked up from it.
  for (int device = 0; device < SDL_NumJoysticks(); ++device)
    if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
  return true;
}

// A joystick without a mapping may have no such button or axis: pressing it does nothing, as on
// a real one.
bool VirtualPads::button(int button, bool down) {
  if (joysticks_.empty()) return false;
  SDL_JoystickSetVirtualButton(joysticks_.back(), button, down ? 1 : 0);
  return true;
}

bool VirtualPads::axis(int axis, int value) {
  if (joysticks_.empty()) return false;
  SDL_JoystickSetVirtualAxis(joysticks_.back(), axis, static_cast<Sint16>(value));
  return true;
}

std::vector<Event> VirtualPads::events() {
  std::vector<Event> out;
  // Before the first connect() has started pads_, SDL's queue is left untouched.
  if (!pads_.started()) return out;
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PollEvent(&e)) pads_.translate(e, out);
  return out;
}

}  // namespace quelt::window
