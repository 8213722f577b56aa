#include "host/host.h"

#include <cstdio>
#include <utility>

#include "config/texts.h"
#include "config/transfer.h"
#include "host/movie_mode.h"
#include "host/notice.h"

namespace quelt::host {

namespace {
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;
constexpr int kStageBits = 16;
// The movie's record of the display mode, which its full-screen check boxes show and set.
constexpr const char* kFullScreenVariable = "fullsceen";
// The host writes text, and to the movie's scripts only an empty text is false.
constexpr const char* kFalseText = "";
}  // namespace

// The notice look comes first because FormCreate returns without touching the window's size or
// frame when the movie view fails.
Host::Host(window::Window& window, HostParts parts) : window_(window), parts_(std::move(parts)) {
  window_.set_title(kTitle);
  window_.set_frame(window::Frame::titled);
  window_.set_client_size(notice::kClientWidth, notice::kClientHeight);
  window_.set_full_screen_option(false);
  window_.set_display(kStageWidth, kStageHeight, kStageBits);
  notice_ = notice::scene(-1, -1, false);
}

Host::~Host() = default;

// The steps are caught apart: after a failed FormCreate the window is still shown and the display
// initialised with whatever was set before the failure.
void Host::start() {
  try {
    FormCreate();
  } catch (const std::exception& e) {
    report(e);
  }
  // Placed at the centre of the screen when first shown, at the size start-up gave it.
  window_.center();
  window_.show();
  try {
    window_.initialize_display();
  } catch (const std::exception& e) {
    report(e);
  }
  present();
}

void Host::FormCreate() {
  // 1. The presence test: without a movie view the run is in notice mode for good.
  try {
    window_.create_movie_view();
    movie_ = std::make_unique<movie::MovieControl>(std::make_unique<movie::SeededRandom>(parts_.seed),
                                                   parts_.runtime_version);
  } catch (const std::exception&) {
    movie_.reset();
    return;
  }
  // 2, 3, 4. Commands reach flashFSCommand from frame(); the notice controls go.
  movie_ready_ = true;
  // 5, 6, 7. Sound: a failure leaves the game silent and says so in the title.
  mode_ = std::make_unique<MovieMode>(*this, *parts_.audio, parts_.store_file, parts_.languages);
  mode_->start_sound();
  // 8, 9. Borderless 800 x 600; the full-screen option takes effect at the first show. A run
  // started windowed has the frame the windowed request would give it.
  window_.set_frame(parts_.full_screen ? window::Frame::borderless : window::Frame::titled);
  window_.set_client_size(kStageWidth, kStageHeight);
  window_.set_full_screen_option(parts_.full_screen);
  // 10.
  mode_->write_first_run_defaults();
  // The language the game speaks from its first frame on: the run's own, else the player's
  // stored choice, else the desktop's.
  mode_->set_language(
      language::start_language(parts_.languages, parts_.language, mode_->stored_language(), parts_.desktop_languages));
  speak(mode_->language());
  // 11.
  movie_->LoadMovie(parts_.make_movie());
  // 12, 13, 14. Straight from the texts built into the program.
  for (const auto& shipped : config::kShippedTexts)
    SetVariable(std::string(shipped.variable), config::transfer_string(shipped.bytes()));
  // Whether what the player does will be kept, for the main menu to say when it will not.
  SetVariable("store_state", mode_->store_state());
  // The movie's full-screen box starts ticked unless told otherwise.
  if (!parts_.full_screen) SetVariable(kFullScreenVariable, kFalseText);
  // 15.
  relay_installed_ = true;
}

void Host::FormActivate() {
  if (!movie_ready_) return;
  notify("resumeMusic");
}

void Host::FormDeactivate() {
  release_keys();
  if (!movie_ready_) return;
  notify("deactivated");
  notify("pauseMusic");
}

void Host::ApplicationEvents1Deactivate() {
  release_keys();
  if (!movie_ready_) return;
  notify("deactivated");
  notify("pauseMusic");
  window_.minimize();
}

void Host::ApplicationEvents1Minimize() {
  release_keys();
  if (!movie_ready_) return;
  notify("deactivated");
  notify("pauseMusic");
}

void Host::ApplicationEvents1Restore() {
  if (!movie_ready_) return;
  window_.restore();
  notify("resumeMusic");
}

// escape_latch_ turns a held key into one press: polls of down, down, up, down notify at the first
// and the fourth.
void Host::DXTimer1Timer() {
  if (!movie_ready_) return;
  if (window_.escape_down()) {
    if (!escape_latch_) {
      notify("escape_downed");
      escape_latch_ = true;
    }
  } else {
    escape_latch_ = false;
  }
}

bool Host::display_request_waiting() const { return mode_ && mode_->display_request_waiting(); }

// Windowed goes first, so that when both requests wait the run ends in full screen.
void Host::Timer2Timer() {
  if (!mode_) return;
  if (mode_->take_windowed_request()) serve_windowed_request();
  if (mode_->take_full_screen_request()) serve_full_screen_request();
}

void Host::switch_display_mode() {
  if (!movie_ready_ || !mode_) return;
  // While the variable is undefined, the mode the run started in decides. In a fresh full-screen
  // run the first call writes the empty text and asks for windowed; the second reads that as
  // false, writes "true" and asks for full screen.
  const movie::Value& shown = movie_->GetVariable(kFullScreenVariable);
  const bool full = shown.is_undefined() ? parts_.full_screen : shown.truthy();
  SetVariable(kFullScreenVariable, full ? kFalseText : "true");
  mode_->flashFSCommand(full ? "undoFullScreen" : "doFullScreen", "");
}

void Host::serve_windowed_request() {
  window_.set_full_screen_option(false);
  window_.initialize_display();
  window_.set_frame(window::Frame::titled);
  window_.set_client_size(kStageWidth, kStageHeight);
  window_.center();
}

// The frame and size change before the display does, so a throw from initialize_display leaves the
// window borderless. serve_windowed_request goes the other way round and would leave the frame as
// it was.
void Host::serve_full_screen_request() {
  window_.set_frame(window::Frame::borderless);
  window_.set_client_size(kStageWidth, kStageHeight);
  window_.set_display(kStageWidth, kStageHeight, kStageBits);
  window_.set_full_screen_option(true);
  window_.initialize_display();
}

void Host::Button1Click() { terminate(); }

void Host::FormDestroy() {
  if (movie_ready_ && mode_) mode_->free_sound();
}

void Host::flashFSCommand(const std::string& command, const std::string& args) {
  if (parts_.observer) parts_.observer->command({command, args});
  if (!mode_) return;
  mode_->flashFSCommand(command, args);
  if (mode_->language() != spoken_) speak(mode_->language());
}

void Host::speak(const std::string& code) {
  spoken_ = code;
  movie_->set_translation(parts_.languages.translation(code));
}

bool Host::relay_mouse(const window::Event& event) {
  if (event.button != window::Event::Button::right) return false;
  if (relay_installed_) notify(event.kind == window::Event::Kind::button_down ? "RMouseDown" : "RMouseUp");
  return true;
}

void Host::frame() {
  if (!movie_) return;
  const std::vector<movie::Command> commands = movie_->advance(input_);
  input_.left_pressed = input_.left_released = false;
  input_.wheel = 0;
  input_.strokes.clear();
  input_.pressed.clear();
  input_.lifted.clear();
  delivering_ = true;
  for (const auto& c : commands) {
    if (terminated_) break;
    try {
      flashFSCommand(c.name, c.arg);
    } catch (const std::exception& e) {
      report(e);
    }
  }
  delivering_ = false;
  present();
}

void Host::present() {
  const uint64_t now = picture();
  if (drawn_ == now) return;
  window_.present(scene());
  drawn_ = now;
}

uint64_t Host::picture() const { return movie_ ? movie_->picture() : notice_picture_; }

void Host::show_notice(movie::Scene notice) {
  if (notice == notice_) return;
  notice_ = std::move(notice);
  ++notice_picture_;
  present();
}

const movie::Scene& Host::scene() const { return movie_ ? movie_->scene() : notice_; }

void Host::pointer(double x, double y) {
  input_.mouse_x = x;
  input_.mouse_y = y;
  if (notice_mode()) show_notice(notice::scene(x, y, button1_down_));
}

void Host::left_button(bool down) {
  if (notice_mode()) {
    const bool over = notice::kButton1.contains(input_.mouse_x, input_.mouse_y);
    // A click needs both ends on the button: pressed outside and released inside, button1_down_ is
    // false and nothing happens.
    if (!down && button1_down_ && over) Button1Click();
    button1_down_ = down && over;
    show_notice(notice::scene(input_.mouse_x, input_.mouse_y, button1_down_));
    return;
  }
  // A press and a release between two frames set both edges though left_down ends false, so the
  // next frame still carries the click.
  if (down && !input_.left_down) input_.left_pressed = true;
  if (!down && input_.left_down) input_.left_released = true;
  input_.left_down = down;
}

void Host::wheel(int steps) { input_.wheel += steps; }

void Host::key(movie::Key key, bool repeat) {
  input_.press(key);
  if (repeat || input_.held.has(key)) return;
  input_.held.add(key);
  input_.pressed.add(key);
}

void Host::key_up(movie::Key key) {
  if (!input_.held.has(key)) return;
  input_.held.remove(key);
  input_.lifted.add(key);
}

void Host::release_keys() {
  for (int k = 0; k < movie::kKeyCount; ++k) key_up(static_cast<movie::Key>(k));
}

void Host::pad_removed() {
  if (movie_ready_) notify("deactivated");
}

void Host::pad_unusable(const std::string& name) {
  std::fprintf(stderr, "%s: the joystick \"%s\" has no gamepad mapping; it is ignored\n", kTitle, name.c_str());
}

void Host::text(const std::string& text) { input_.type(text); }

void Host::SetVariable(const std::string& name, const std::string& value) {
  if (!movie_) return;
  movie_->SetVariable(name, value);
  if (parts_.observer) parts_.observer->variable(name, value);
}

void Host::report(const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", kTitle, error.what());
  window_.message_box(kTitle, error.what());
}

long Host::trace_frame() const {
  if (!movie_) return 0;
  // advance has already counted the frame whose commands are being delivered: with a count of 8
  // the answer is 7 during delivery and 8 after it.
  return delivering_ ? movie_->frame_count() - 1 : movie_->frame_count();
}

}  // namespace quelt::host
