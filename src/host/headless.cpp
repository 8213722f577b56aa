#include "host/headless.h"

#include <cmath>

#include "game/fixture.h"
#include "host/game_movie.h"
#include "host/headless_replay.h"
#include "host/host.h"
#include "host/loop.h"
#include "host/scene_dump.h"
#include "host/script.h"
#include "host/trace_line.h"
#include "platform/audiolib/devices.h"
#include "platform/window/null_window.h"
#include "platform/window/virtual_pads.h"
#include "render/png.h"

namespace quelt::host {

namespace {

using window::Event;

// Receives the host's reports as its observer, and sounds, titles and window modes through the
// driver's callbacks. Each line is stamped with the trace frame.
class Printer final : public Observer {
 public:
  explicit Printer(std::ostream& out) : out_(out) {}
  void attach(const Host& host) { host_ = &host; }

  // Before attach() there is no host to ask, so whatever is printed while the Host is being built
  // carries frame 0.
  std::string frame() const { return std::to_string(host_ ? host_->trace_frame() : 0); }
  void command(const movie::Command& c) override { write_line(out_, {"cmd", frame(), c.name, c.arg}); }
  void variable(const std::string& name, const std::string& value) override {
    write_line(out_, {"var", frame(), name, value});
  }
  void ended() override { write_line(out_, {"exit", frame()}); }
  void audio(const std::string& call, const std::string& args) { write_line(out_, {"audio", frame(), call, args}); }
  void title(const std::string& text) { write_line(out_, {"title", frame(), text}); }
  void mode(bool full) { write_line(out_, {"mode", frame(), full ? "full" : "windowed"}); }

 private:
  std::ostream& out_;
  const Host* host_ = nullptr;
};

// A hundred million frames are eleven and a half days of play: more is a typing slip, and would
// run on for as long before anyone heard of it.
constexpr double kMostFrames = 1e8;

long count_arg(const Directive& d) {
  const double n = number_arg(d, 0);
  if (!(n >= 0 && n <= kMostFrames) || n != std::trunc(n))
    throw ScriptError(d.line, "frames: \"" + d.args[0] + "\" is not a count of frames from 0 to 100000000");
  return static_cast<long>(n);
}

// A side of a shot in pixels; the picture itself refuses sizes it cannot make.
int side_arg(const Directive& d, size_t index) {
  // At least 1, so 0 is refused; the upper bound keeps the conversion within int.
  const double n = number_arg(d, index);
  if (!(n >= 1 && n <= 1e6) || n != std::trunc(n))
    throw ScriptError(d.line, "shot: \"" + d.args[index] + "\" is not a size in pixels");
  return static_cast<int>(n);
}

// A key press as the window reports it (`kind` key_down or key_up).
Event key_named(const Directive& d, Event::Kind kind = Event::Kind::key_down) {
  using movie::Key;
  static const struct {
    const char* name;
    Key key;
    bool alt;
  } keys[] = {
      {"escape", Key::escape, false},
      {"space", Key::space, false},
      {"return", Key::enter, false},
      {"backspace", Key::backspace, false},
      {"left", Key::left, false},
      {"right", Key::right, false},
      {"up", Key::up, false},
      {"down", Key::down, false},
      {"tab", Key::tab, false},
      {"h", Key::h, false},
      {"z", Key::z, false},
      {"f11", Key::f11, false},
      {"alt+return", Key::enter, true},
      {"alt+f4", Key::f4, true},
  };
  for (const auto& k : keys)
    if (d.args[0] == k.name) {
      Event e = window::event_of(kind);
      e.key = k.key;
      e.alt = k.alt;
      return e;
    }
  throw ScriptError(d.line, d.name + ": unknown key \"" + d.args[0] + "\"");
}

// A pad's control by its name in a script: a button, or its left stick leant all the way.
struct PadControl {
  int button = -1;  // SDL_GameControllerButton, or -1 for the stick
  int axis = 0;     // SDL_GameControllerAxis
  int lean = 0;     // the axis's value when leant
};

PadControl pad_control(const Directive& d) {
  static const struct {
    const char* name;
    PadControl control;
  } controls[] = {
      {"a", {SDL_CONTROLLER_BUTTON_A}},
      {"b", {SDL_CONTROLLER_BUTTON_B}},
      {"x", {SDL_CONTROLLER_BUTTON_X}},
      {"y", {SDL_CONTROLLER_BUTTON_Y}},
      {"start", {SDL_CONTROLLER_BUTTON_START}},
      {"dpad-left", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
      {"dpad-right", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
      {"dpad-up", {SDL_CONTROLLER_BUTTON_DPAD_UP}},
      {"dpad-down", {SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
      {"stick-left", {-1, SDL_CONTROLLER_AXIS_LEFTX, -32768}},
      {"stick-right", {-1, SDL_CONTROLLER_AXIS_LEFTX, 32767}},
      {"stick-up", {-1, SDL_CONTROLLER_AXIS_LEFTY, -32768}},
      {"stick-down", {-1, SDL_CONTROLLER_AXIS_LEFTY, 32767}},
  };
  for (const auto& c : controls)
    if (d.args[0] == c.name) return c.control;
  throw ScriptError(d.line, d.name + ": unknown pad button \"" + d.args[0] + "\"");
}

}  // namespace

class HeadlessSession::Driver {
 public:
  Driver(const HeadlessOptions& options, std::ostream& out) : out_(out), printer_(out), on_frame_(options.on_frame) {
    window_.on_title = [this](const std::string& t) { printer_.title(t); };
    window_.on_mode = [this](bool full) { printer_.mode(full); };
    window_.on_present = options.on_picture;
    HostParts parts;
    parts.make_movie = make_game_movie;
    if (!options.runtime_version.empty()) parts.runtime_version = options.runtime_version;
    parts.seed = options.seed;
    parts.store_file = options.store_file;
    parts.languages = language::Languages(options.locale_folder);
    parts.language = options.language;
    parts.audio = audiolib::make_null_audio(
        [this](const std::string& call, const std::string& args) { printer_.audio(call, args); });
    parts.observer = &printer_;
    host_.emplace(window_, std::move(parts));
    printer_.attach(*host_);
    host_->start();
    loop_.emplace(*host_, window_);
  }

  // False once the program has ended.
  bool run(const Directive& d) {
    if (!player_input(d) && !pad_input(d)) window_or_host(d);
    settle();
    return !host_->terminated();
  }

  // run_headless() also calls this after a directive has ended the program, so the host may
  // already be terminated.
  void finish() {
    host_->terminate();
    loop_->finish();
  }

  const movie::Scene& scene() const { return host_->scene(); }

 private:
  // The pointer, the buttons and the keys; false when the directive is none of them.
  bool player_input(const Directive& d) {
    const std::string& n = d.name;
    if (n == "frames") frames(count_arg(d));
    else if (n == "mouse") mouse(number_arg(d, 0), number_arg(d, 1));
    else if (n == "down") button(Event::Kind::button_down, Event::Button::left);
    else if (n == "up") button(Event::Kind::button_up, Event::Button::left);
    else if (n == "click") click(number_arg(d, 0), number_arg(d, 1));
    else if (n == "rclick") right_click();
    else if (n == "press") press(d);
    else if (n == "key") key(key_named(d));
    else if (n == "key-down") hold(key_named(d), true);
    else if (n == "key-up") hold(key_named(d, Event::Kind::key_up), false);
    else if (n == "type-key") type_key(d);
    else if (n == "type") type(d.args[0]);
    else return false;
    return true;
  }

  // The gamepads; false when the directive is none of theirs.
  bool pad_input(const Directive& d) {
    const std::string& n = d.name;
    if (n == "pad") tap_pad(d);
    else if (n == "pad-down") pad(d, true);
    else if (n == "pad-up") pad(d, false);
    else if (n == "pad-connect") connect_pad(d);
    else if (n == "pad-disconnect") disconnect_pad(d);
    else return false;
    return true;
  }

  // The window's own events, the host's commands and variables, and what the script reads back.
  void window_or_host(const Directive& d) {
    const std::string& n = d.name;
    if (n == "focus-out") window_.push(window::event_of(Event::Kind::deactivate));
    else if (n == "close") window_.push(window::event_of(Event::Kind::quit));
    // Coming back to a minimised program restores it first, as the platform does.
    else if (n == "focus-in") come_back(window_.minimized());
    else if (n == "minimize") window_.minimize();
    else if (n == "restore") come_back(true);
    else if (n == "send") send(d.args[0], d.args[1]);
    else if (n == "set") host_->SetVariable(d.args[0], d.args[1]);
    // Fixtures of the adventure and the endless game, which their clips take on their next frame.
    else if (n == "board") host_->SetVariable(game::kFixtureBoard, d.args[0]);
    else if (n == "level") host_->SetVariable(game::kFixtureLevel, d.args[0]);
    else if (n == "get") get(d.args[0]);
    else if (n == "dump") dump_scene(host_->scene(), host_->trace_frame(), out_);
    else if (n == "shot") shot(d);
  }

  // A key pressed while typing: it goes with the text around it into the next frame.
  void type_key(const Directive& d) {
    const Event e = key_named(d);
    if (e.key == movie::Key::escape) throw ScriptError(d.line, "type-key: escape is only polled; use key");
    window_.push(e);
    window_.push(key_named(d, Event::Kind::key_up));
  }

  void type(const std::string& text) {
    Event e = window::event_of(Event::Kind::text);
    e.text = text;
    window_.push(e);
  }

  void right_click() {
    button(Event::Kind::button_down, Event::Button::right);
    button(Event::Kind::button_up, Event::Button::right);
  }

  // A pad's button pressed for one frame and let go, seen on the next.
  void tap_pad(const Directive& d) {
    pad(d, true);
    frames(1);
    pad(d, false);
    frames(1);
  }

  void disconnect_pad(const Directive& d) {
    if (!pads().disconnect()) throw ScriptError(d.line, "pad-disconnect: no pad is plugged in");
    take_pad_events();
  }

  void send(const std::string& command, const std::string& args) {
    try {
      host_->flashFSCommand(command, args);
    } catch (const std::exception& e) {
      host_->report(e);
    }
  }

  // What the directive queued reaches the host at once, as a real event would.
  void settle() { loop_->drain(); }

  void frames(long n) {
    // An absolute target: 3 more frames after 10 stop at 13.
    const long target = loop_->frames_run() + n;
    long marked = loop_->frames_run();
    // The stop test doubles as the frame hook. It reports before comparing with the target, so the
    // last frame is reported too, and `marked` keeps a test made without a new frame from
    // reporting one twice.
    loop_->run([&] {
      if (on_frame_ && loop_->frames_run() != marked) {
        marked = loop_->frames_run();
        on_frame_(host_->trace_frame(), scene_checksum(host_->scene()));
      }
      return loop_->frames_run() >= target;
    });
    escape_release_unseen_ = false;
  }

  void come_back(bool restore) {
    if (restore) window_.push(window::event_of(Event::Kind::restore));
    window_.push(window::event_of(Event::Kind::activate));
  }

  // The position is kept for later button directives: "down" after a move to (100, 50) presses
  // there. Before any move it is (0, 0).
  void mouse(double x, double y) {
    x_ = x;
    y_ = y;
    push_at(window::event_of(Event::Kind::mouse_move));
  }

  void button(Event::Kind kind, Event::Button which) {
    Event e = window::event_of(kind);
    e.button = which;
    push_at(e);
  }

  void push_at(Event e) {
    e.x = x_;
    e.y = y_;
    window_.push(std::move(e));
  }

  // Takes two frames, so the button is held for one whole frame before its release arrives.
  void click(double x, double y) {
    mouse(x, y);
    button(Event::Kind::button_down, Event::Button::left);
    frames(1);
    button(Event::Kind::button_up, Event::Button::left);
    frames(1);
  }

  void press(const Directive& d) {
    const movie::Widget* found = movie::find_button(host_->scene(), d.args[0]);
    if (!found) throw ScriptError(d.line, "press: no enabled button \"" + d.args[0] + "\" is shown");
    // The centre is passed by value, since the frames click() runs may replace the scene that
    // `found` points into.
    click(found->box.cx(), found->box.cy());
  }

  // A key pressed for one frame and let go, seen on the next.
  void key(const Event& e) {
    if (e.key == movie::Key::escape) {
      // A player's release lasts long enough for the polling to see it, so that the next press
      // counts as a press of its own.
      if (escape_release_unseen_) frames(1);
      window_.set_escape(true);
      frames(1);
      window_.set_escape(false);
      escape_release_unseen_ = true;
      return;
    }
    window_.push(e);
    frames(1);
    Event up = e;
    up.kind = Event::Kind::key_up;
    window_.push(up);
    frames(1);
  }

  // A key goes down or up and stays so; Escape as the polling sees it.
  void hold(const Event& e, bool down) {
    if (e.key == movie::Key::escape) window_.set_escape(down);
    else window_.push(e);
  }

  window::VirtualPads& pads() {
    if (!pads_) pads_.emplace();
    return *pads_;
  }

  void connect_pad(const Directive& d) {
    try {
      pads().connect(d.args.empty());
    } catch (const std::exception& e) {
      throw ScriptError(d.line, std::string("pad-connect: ") + e.what());
    }
    take_pad_events();
  }

  void pad(const Directive& d, bool down) {
    const PadControl c = pad_control(d);
    const bool done = c.button >= 0 ? pads().button(c.button, down) : pads().axis(c.axis, down ? c.lean : 0);
    if (!done) throw ScriptError(d.line, d.name + ": no pad is plugged in");
    take_pad_events();
  }

  // What the pads did reaches the window as a real pad's would.
  void take_pad_events() {
    for (Event& e : pads().events()) window_.push(std::move(e));
  }

  void shot(const Directive& d) {
    // A picture that cannot be drawn or saved becomes a script error at this directive, which ends
    // the run with status 1.
    try {
      if (d.args.size() == 3) render::save_png(host_->scene(), d.args[0], side_arg(d, 1), side_arg(d, 2));
      else render::save_png(host_->scene(), d.args[0]);
    } catch (const std::exception& e) {
      throw ScriptError(d.line, std::string("shot: ") + e.what());
    }
  }

  void get(const std::string& name) {
    // Without a movie there is nothing to ask, and the line reads "undefined".
    const std::string value = host_->movie() ? host_->movie()->GetVariable(name).text() : "undefined";
    write_line(out_, {"get", printer_.frame(), name, value});
  }

  std::ostream& out_;
  Printer printer_;
  std::function<void(long, uint64_t)> on_frame_;
  window::NullWindow window_;
  std::optional<Host> host_;
  std::optional<Loop> loop_;
  double x_ = 0, y_ = 0;
  bool escape_release_unseen_ = false;       // Escape was let go and no frame has run since
  std::optional<window::VirtualPads> pads_;  // made with the first directive of a pad
};

HeadlessSession::HeadlessSession(const HeadlessOptions& options, std::ostream& out)
    : driver_(std::make_unique<Driver>(options, out)) {}

// Defined here, where Driver is complete, because unique_ptr needs the full type to delete it.
HeadlessSession::~HeadlessSession() = default;

bool HeadlessSession::run(const Directive& directive) { return driver_->run(directive); }

void HeadlessSession::finish() { driver_->finish(); }

const movie::Scene& HeadlessSession::scene() const { return driver_->scene(); }

int run_headless(std::string_view script, const HeadlessOptions& options, std::ostream& out) {
  std::vector<Directive> directives;
  try {
    directives = parse_script(script);
  } catch (const ScriptError& e) {
    write_line(out, {"error", std::to_string(e.line()), e.what()});
    return 1;
  }
  HeadlessSession session(options, out);
  for (const auto& d : directives) {
    try {
      // When the program ends early the remaining directives are skipped, and the status is still
      // 0.
      if (!session.run(d)) break;
    } catch (const ScriptError& e) {
      // Lines printed by earlier directives stay in the output. finish() is not called; the
      // session is simply destroyed.
      write_line(out, {"error", std::to_string(e.line()), e.what()});
      return 1;
    }
  }
  session.finish();
  return 0;
}

}  // namespace quelt::host
