#pragma once
// The platform under the host's main window: the window itself with its frame and display mode,
// its events, the keyboard state, a clock and a message box. Two layers stand behind it: SDL2 for
// the game and a null window in virtual time for quelt-headless and tests.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/movie/input.h"
#include "platform/movie/scene.h"

namespace quelt::window {

struct Event {
  enum class Kind {
    quit,          // the window was closed (close box, Alt+F4)
    activate,      // the program became the active application
    deactivate,    // the program lost the focus to another program
    minimize,      // the program was minimised
    restore,       // the program was restored from the minimised state
    mouse_move,    // x, y in stage units
    button_down,   // button, x, y
    button_up,     // button, x, y
    wheel,         // wheel steps away from the player positive
    key_down,      // key: a key, or a gamepad's button (movie::Key::pad_a ...)
    key_up,        // key
    text,          // text typed, UTF-8
    expose,        // the picture was lost and must be drawn again
    pad_removed,   // a gamepad in use was pulled out (its buttons held have come up first)
    pad_unusable,  // text: the name of a joystick plugged in that has no gamepad mapping, and is ignored
  };
  enum class Button { left, right, other };

  Kind kind = Kind::quit;
  Button button = Button::left;
  double x = 0, y = 0;
  int wheel = 0;
  movie::Key key = movie::Key::other;
  bool alt = false;     // key_down: an Alt key was held
  bool repeat = false;  // key_down: the key's own repeat while held
  std::string text;
};

inline Event event_of(Event::Kind kind) {
  Event e;
  e.kind = kind;
  return e;
}

enum class Frame { borderless, titled };  // titled: a title bar with the close box only

// The display component's failure to take the mode it was asked for.
class DisplayModeError : public std::runtime_error {
 public:
  DisplayModeError(int width, int height, int bits);
};

class Window {
 public:
  virtual ~Window() = default;

  // Creates the area the movie is shown in; throws when it cannot.
  virtual void create_movie_view() = 0;

  virtual void set_title(const std::string& title) = 0;
  virtual void set_frame(Frame frame) = 0;
  virtual void set_client_size(int width, int height) = 0;
  virtual void center() = 0;
  virtual void minimize() = 0;
  virtual void restore() = 0;  // back to the normal state

  // The display component: its options are applied by initialize_display(), which releases the
  // display if held and takes it again, full screen when the option is set; throws
  // DisplayModeError when the mode cannot be taken.
  virtual void set_full_screen_option(bool on) = 0;
  virtual void set_display(int width, int height, int bits) = 0;
  virtual void initialize_display() = 0;

  // Shows the window for the first time.
  virtual void show() = 0;

  // Draws the scene over the whole client area, the client area's size being the stage.
  virtual void present(const movie::Scene& scene) = 0;

  // The keyboard state as of the window's latest events, whichever of the program's windows has
  // the focus.
  virtual bool escape_down() = 0;

  // Milliseconds on the platform's clock.
  virtual uint64_t now_ms() = 0;
  // The next event, waiting for one at most `timeout_ms`; none when the time ran out.
  virtual std::optional<Event> wait_event(uint64_t timeout_ms) = 0;

  virtual void message_box(const std::string& title, const std::string& text) = 0;
};

}  // namespace quelt::window
