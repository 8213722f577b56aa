/*
 * Turns SDL's controller events into the window's own key and pad events. Each event updates what
 * one part of a pad holds, and then the union of the parts is compared with what was last
 * reported, so only real changes go out. Pads are kept by SDL's instance id, which stays the same
 * while a pad is connected, and all of this needs SDL's controller subsystem started first.
 */
#include "platform/window/gamepads.h"

#include <utility>

namespace quelt::window {

namespace {

using movie::Key;

// A stick leaning past this far points; it lets go only once back within the lower mark, so a
// stick held near the threshold does not chatter.
constexpr int kStickPoints = 16000;
constexpr int kStickLetsGo = 8000;

Key key_of(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::pad_a;
    case SDL_CONTROLLER_BUTTON_B: return Key::pad_b;
    case SDL_CONTROLLER_BUTTON_X: return Key::pad_x;
    case SDL_CONTROLLER_BUTTON_Y: return Key::pad_y;
    case SDL_CONTROLLER_BUTTON_START: return Key::pad_start;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::pad_left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::pad_right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::pad_up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::pad_down;
    default: return Key::other;
  }
}

constexpr Key kPadKeys[] = {Key::pad_a,    Key::pad_b,     Key::pad_x,  Key::pad_y,   Key::pad_start,
                            Key::pad_left, Key::pad_right, Key::pad_up, Key::pad_down};
// These can come from the d-pad or the stick, so the two are tracked apart.
constexpr movie::Keys kDirections{Key::pad_left, Key::pad_right, Key::pad_up, Key::pad_down};

// One direction of a stick's axis, leaning from `neg` to `pos`.
void lean(movie::Keys& stick, Key neg, Key pos, int value) {
  // Both ends are handled on every move. At 20000 `pos` is added, while `neg` sees -20000 and is
  // removed; at 12000 `pos` stays as it was. A jump from one side to the other therefore never
  // leaves both held.
  for (const auto& [key, sign] : {std::pair{neg, -1}, std::pair{pos, 1}}) {
    const int along = value * sign;
    if (along > kStickPoints) stick.add(key);
    else if (along < kStickLetsGo) stick.remove(key);
  }
}

}  // namespace

Gamepads::~Gamepads() {
  // Controllers are closed while their subsystem is still running.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start() {
  if (started_) return true;
  // SDL counts subsystem starts, so only a successful one is remembered and later undone by the
  // destructor. After a failure, start() may be called again.
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return started_;
}

bool Gamepads::translate(const SDL_Event& e, std::vector<Event>& out) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
      // Here `which` is a device index, good only for the moment of adding; the button, axis and
      // removal events carry the instance id instead.
      if (!SDL_IsGameController(e.jdevice.which) && (!virtual_only_ || SDL_JoystickIsVirtual(e.jdevice.which))) {
        Event ev = event_of(Event::Kind::pad_unusable);
        const char* name = SDL_JoystickNameForIndex(e.jdevice.which);
        ev.text = name ? name : "";
        out.push_back(std::move(ev));
      }
      return true;
    case SDL_CONTROLLERDEVICEADDED: added(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: removed(e.cdevice.which, out); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto it = pads_.find(e.cbutton.which);
      const Key key = key_of(e.cbutton.button);
      // Events of pads that were not taken, or of buttons without a key, are still consumed.
      if (it == pads_.end() || key == Key::other) return true;
      Pad& pad = it->second;
      movie::Keys& part = kDirections.has(key) ? pad.dpad : pad.buttons;
      if (e.type == SDL_CONTROLLERBUTTONDOWN) part.add(key);
      else part.remove(key);
      report(pad, out);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto it = pads_.find(e.caxis.which);
      if (it == pads_.end()) return true;
      // SDL's vertical axis grows downwards, so up is the negative end. Other axes change nothing,
      // and report() then finds nothing to send.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        lean(it->second.stick, Key::pad_left, Key::pad_right, e.caxis.value);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) lean(it->second.stick, Key::pad_up, Key::pad_down, e.caxis.value);
      report(it->second, out);
      return true;
    }
    // Raw joystick events arrive beside the controller ones for the same pad; they are swallowed
    // so that the caller does not look at them further.
    case SDL_JOYDEVICEREMOVED:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYBATTERYUPDATED:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
    case SDL_CONTROLLERSENSORUPDATE: return true;
    default: return false;
  }
}

void Gamepads::added(int device) {
  if (virtual_only_ && !SDL_JoystickIsVirtual(device)) return;
  SDL_GameController* c = SDL_GameControllerOpen(device);
  if (!c) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // The handle just opened is closed again, which gives back this extra open and leaves the stored
  // one in use.
  if (pads_.contains(id)) {
    SDL_GameControllerClose(c);  // the same pad, told of twice
    return;
  }
  pads_[id].controller = c;
}

void Gamepads::removed(SDL_JoystickID id, std::vector<Event>& out) {
  const auto it = pads_.find(id);
  if (it == pads_.end()) return;
  Pad& pad = it->second;
  // Emptying all the parts makes report() send a key_up for whatever was still held, so no key
  // stays stuck, and these come before pad_removed.
  pad.buttons.clear();
  pad.dpad.clear();
  pad.stick.clear();
  report(pad, out);
  SDL_GameControllerClose(pad.controller);
  pads_.erase(it);
  out.push_back(event_of(Event::Kind::pad_removed));
}

void Gamepads::report(Pad& pad, std::vector<Event>& out) {
  for (Key k : kPadKeys) {
    // With left held on both d-pad and stick, letting go of one sends nothing; key_up comes when
    // the second lets go too.
    const bool now = pad.buttons.has(k) || pad.dpad.has(k) || pad.stick.has(k);
    if (now == pad.held.has(k)) continue;
    Event ev = event_of(now ? Event::Kind::key_down : Event::Kind::key_up);
    ev.key = k;
    out.push_back(ev);
    if (now) pad.held.add(k);
    else pad.held.remove(k);
  }
}

}  // namespace quelt::window
