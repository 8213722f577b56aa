#pragma once
// The host's main window and everything it owns: the start-up sequence, the relays of focus,
// Escape and the right button to the movie, the two timers, the command channel, the display
// modes and the release of the sound bank at the end. Time and events come from the loop
// (loop.h); the platform is behind window::Window.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "language/languages.h"
#include "platform/movie/movie.h"
#include "platform/window/window.h"

#include "platform/audiolib/audio_lib.h"

namespace quelt::host {

class MovieMode;

// What crosses the seam, for quelt-headless and tests.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void command(const movie::Command&) {}
  virtual void variable(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void ended() {}
};

struct HostParts {
  std::function<std::unique_ptr<movie::Movie>()> make_movie;
  std::string runtime_version = movie::MovieControl::kDefaultVersion;
  uint64_t seed = 0;
  std::unique_ptr<audiolib::AudioLib> audio;  // what the sound bank plays through
  Observer* observer = nullptr;
  // The display mode this run starts in; nothing of it is stored.
  bool full_screen = true;
  // The store this run keeps its players in; empty: the player's own (registry::default_store_file()).
  std::filesystem::path store_file;
  // The languages the game could speak; the one asked for on the command line for this run
  // alone; and the desktop's, the most wanted first (none for a program that speaks Russian
  // unless asked).
  language::Languages languages;
  std::optional<std::string> language;
  std::vector<std::string> desktop_languages;
};

class Host {
 public:
  static constexpr const char* kTitle = "Quelt";

  // The window takes its design state; nothing of the movie mode exists yet.
  Host(window::Window& window, HostParts parts);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Process entry up to the message loop: FormCreate, then the window's first show with the
  // display component's automatic initialisation. Errors are reported, never thrown.
  void start();

  // Handlers of the main window, the application and the timers.
  void FormCreate();
  void FormActivate();
  void FormDeactivate();
  void ApplicationEvents1Deactivate();
  void ApplicationEvents1Minimize();
  void ApplicationEvents1Restore();
  void DXTimer1Timer();
  void Timer2Timer();
  // A display-mode request waits for Timer2Timer.
  bool display_request_waiting() const;
  // F11 and Alt+Enter: the request the options' full-screen check box would send, with the box
  // following.
  void switch_display_mode();
  void Button1Click();
  void FormDestroy();
  void flashFSCommand(const std::string& command, const std::string& args);

  // The input relay in place of the mouse hook: true when the event is taken and must not reach
  // the movie in any other way.
  bool relay_mouse(const window::Event& event);

  // One movie frame with the input gathered since the last one; its commands go to
  // flashFSCommand in order, and the picture is drawn when it changed.
  void frame();
  void redraw() {
    drawn_ = kNothingDrawn;
    present();
  }

  // Input for the next frame, in stage units.
  void pointer(double x, double y);
  void left_button(bool down);
  void wheel(int steps);
  // A key or a pad's button goes down (`repeat`: the platform's own repeat while it is held) or up.
  void key(movie::Key key, bool repeat = false);
  void key_up(movie::Key key);
  void text(const std::string& text);
  // A gamepad in use was pulled out: the game pauses as on a loss of focus, its music playing on.
  void pad_removed();
  // A joystick without a gamepad mapping was plugged in: one line on standard error.
  void pad_unusable(const std::string& name);

  // The host writes a root variable of the movie.
  void SetVariable(const std::string& name, const std::string& value);

  // The application's default error report: once, in a message box and on standard error.
  void report(const std::exception& error);

  void set_title(const std::string& title) { window_.set_title(title); }
  void terminate() { terminated_ = true; }
  // The program has ended, after FormDestroy.
  void ended() {
    if (parts_.observer) parts_.observer->ended();
  }
  bool terminated() const { return terminated_; }

  bool notice_mode() const { return !movie_; }
  bool movie_ready() const { return movie_ready_; }
  // The movie's frame that what happens now belongs to: the frame whose commands are being
  // delivered, else the next one to run.
  long trace_frame() const;
  const movie::MovieControl* movie() const { return movie_.get(); }
  const movie::Scene& scene() const;

 private:
  void notify(const char* name) { SetVariable(name, "true"); }
  // The keys held go up with the focus: their releases come to a window that has it no more.
  void release_keys();
  // Presents the picture unless it is the one presented last.
  void present();
  uint64_t picture() const;  // which picture the scene holds; a new number for each new one
  void show_notice(movie::Scene notice);
  // The movie speaks `code` from its next frame on.
  void speak(const std::string& code);
  void serve_windowed_request();
  void serve_full_screen_request();

  window::Window& window_;
  HostParts parts_;
  std::unique_ptr<movie::MovieControl> movie_;
  std::unique_ptr<MovieMode> mode_;
  bool movie_ready_ = false;
  bool relay_installed_ = false;
  bool escape_latch_ = false;
  bool terminated_ = false;
  bool delivering_ = false;

  std::string spoken_;  // the language the movie was last given
  movie::Input input_;
  bool button1_down_ = false;
  static constexpr uint64_t kNothingDrawn = UINT64_MAX;
  uint64_t drawn_ = kNothingDrawn;
  movie::Scene notice_;
  uint64_t notice_picture_ = 0;
};

}  // namespace quelt::host
