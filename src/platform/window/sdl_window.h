#pragma once
// The game's window over SDL2. Full screen is the desktop's own mode with the stage scaled to fill
// it, aspect kept, black bars; windowed is a client area of the asked size with a title bar and a
// close box. The picture is fitted to the size the window really has, which is not always the one
// SDL believes (under X without a window manager, full screen is not honoured: the window keeps
// its size while SDL takes the screen's), and pointer positions are brought back from it to the
// client area's units (stage units for the movie) in both modes.

#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>

#include "platform/window/gamepads.h"
#include "platform/window/presenter.h"
#include "platform/window/window.h"

// Xlib's display, kept out of this header: its macros clash with others' names. The name is
// Xlib's own, reserved or not.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier)

namespace quelt::window {

class SdlWindow final : public Window {
 public:
  // Makes the window, hidden, in the titled design state, its pictures drawn by the presenter
  // `make_presenter` makes (without one, they stay black). Throws std::runtime_error with a
  // message for the player when there is no display to show it on.
  explicit SdlWindow(const PresenterMaker& make_presenter);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void create_movie_view() override;
  void set_title(const std::string& title) override;
  void set_frame(Frame frame) override;
  void set_client_size(int width, int height) override;
  void center() override;
  void minimize() override;
  void restore() override;
  void set_full_screen_option(bool on) override { full_screen_option_ = on; }
  void set_display(int width, int height, int bits) override;
  void initialize_display() override;
  void show() override;
  void present(const movie::Scene& scene) override;
  bool escape_down() override;
  uint64_t now_ms() override;
  std::optional<Event> wait_event(uint64_t timeout_ms) override;
  void message_box(const std::string& title, const std::string& text) override;

  SDL_Window* handle() const { return window_; }

  // Called once, right after the first picture is on the screen (start-up measurements).
  std::function<void()> on_first_present;

 private:
  std::optional<Event> translate(const SDL_Event& e);
  // The gamepads start once the first picture is out: what they cost is no part of the start.
  void start_pads();
  bool next_event(SDL_Event& e, int wait_ms);
  // The window may have a new size, and new pixels: the next picture is drawn whole, to the size
  // the window now really has.
  void window_changed();
  // The client area's size, given the window while it is windowed.
  void apply_client_size();
  // A window position in the client area's units.
  double client_x(double x) const;
  double client_y(double y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = true;         // SDL's software renderer, drawing into the window's pixels
  int display_connection_ = -1;  // the X server's socket, when the window is on one
  _XDisplay* x_display_ = nullptr;
  unsigned long x_window_ = 0;
  // The size the window really has, in its own units and in the renderer's output pixels.
  SDL_Point shown_{}, area_{};
  std::unique_ptr<Presenter> presenter_;
  int client_width_ = 0, client_height_ = 0;
  int display_width_ = 0, display_height_ = 0, display_bits_ = 0;
  bool full_screen_option_ = false;
  bool presented_ = false;
  // Shown once its first picture is drawn, so that it never stands empty; see show().
  bool show_due_ = false;
  uint64_t show_asked_ms_ = 0;
  void show_now();
  SDL_Point size_when_shown() const;
  void unless_covering_desktop();
  // The window's pixels are no longer the last picture (shown again, resized, exposed): the next
  // one is drawn whole.
  bool whole_next_ = true;
  Gamepads pads_;
  bool pads_asked_ = false;
  std::deque<Event> pending_;  // events of one of SDL's that made several, the first one given
};

}  // namespace quelt::window
