#pragma once
// The gamepads, through SDL's game-controller interface and its database of mappings, so that
// common pads work without setup. A pad is taken when it is plugged in (or found at the start)
// and dropped when it is pulled out; one without a mapping is named and left alone. Its buttons
// become the window's key events of movie::Key's pad buttons; its d-pad and its left stick are
// one set of four directions.

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/window/window.h"

namespace quelt::window {

class Gamepads {
 public:
  // `virtual_only`: only the pads a program attaches itself (SDL's virtual joysticks) are taken,
  // whatever is plugged into the machine.
  explicit Gamepads(bool virtual_only = false) : virtual_only_(virtual_only) {}
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's game controllers; the pads present come as events of their own. False, with
  // SDL's error, when they cannot be had: the game then plays without.
  bool start();
  bool started() const { return started_; }

  // The window's events of one of SDL's, appended to `out`; false when it is none of the pads'.
  bool translate(const SDL_Event& e, std::vector<Event>& out);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    movie::Keys buttons, dpad, stick;  // what each part of the pad holds down or points to
    movie::Keys held;                  // all of them, as the window has reported them
  };
  void added(int device);
  void removed(SDL_JoystickID id, std::vector<Event>& out);
  // An event for each button or direction of the pad that changed since it last reported.
  static void report(Pad& pad, std::vector<Event>& out);

  bool virtual_only_;
  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace quelt::window
