// The host in the real window, under a private Xvfb with openbox: full screen over the desktop,
// the windowed mode, pointer positions in stage units, the right button's relay, Escape from the
// keyboard state, the keys of a shot and the notice window. Skipped where Xvfb or openbox is missing.
//
// The window manager works on its own time: a test waits for what it needs to hold (the X
// server's own account of the window, read through Xlib, and SDL's account agreeing
// with it), never for a fixed time, and a loaded machine only makes it wait longer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_syswm.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/host.h"
#include "host/loop.h"
#include "platform/audiolib/devices.h"
#include "platform/window/sdl_window.h"
#include "platform/window/test_display.h"
#include "render/window_presenter.h"

namespace quelt::host {
namespace {

constexpr int kScreenW = 1280, kScreenH = 800;  // wider than the stage: bars left and right
constexpr uint64_t kPatienceMs = 30000;         // how long a wait may take on a loaded machine

// The X server's account of a window: its client area on the screen, whether it is shown, and
// the frame the window manager gave it (none until the manager has taken the window in).
struct XState {
  int x = -1, y = -1, w = 0, h = 0;
  bool viewable = false;
  bool managed = false;  // the manager has set _NET_FRAME_EXTENTS on it
  bool framed = false;   // ... and they are not all zero: a title bar and a border
};

XState x_state(const window::TestDisplay& display, unsigned long window) {
  const auto g = display.geometry(window);
  XState s;
  s.x = g.x;
  s.y = g.y;
  s.w = g.w;
  s.h = g.h;
  s.viewable = g.viewable;
  const std::string extents = display.property(window, "_NET_FRAME_EXTENTS");
  s.managed = !extents.empty();
  s.framed = extents.find_first_of("123456789") != std::string::npos;
  return s;
}

// Fills the stage with one colour, marks its bottom-right corner with another and keeps the input
// of every frame.
class Canvas final : public movie::Movie {
 public:
  explicit Canvas(std::vector<movie::Input>* seen) : seen_(seen) {}
  void tick(movie::MovieRuntime& rt) override {
    seen_->push_back(rt.input());
    movie::Shape s;
    s.box = {0, 0, 800, 600};
    s.fill = {200, 40, 40, 255};
    rt.scene().add(s);
    s.box = {760, 560, 40, 40};
    s.fill = {40, 200, 40, 255};
    rt.scene().add(s);
  }

 private:
  std::vector<movie::Input>* seen_;
};

class Notes final : public Observer {
 public:
  void variable(const std::string& name, const std::string&) override { names.push_back(name); }
  long count(const std::string& name) const { return std::count(names.begin(), names.end(), name); }
  std::vector<std::string> names;
};

// The window layer with a movie view that cannot be made.
class NoMovieView final : public window::Window {
 public:
  explicit NoMovieView(window::Window& inner) : w_(inner) {}
  void create_movie_view() override { throw std::runtime_error("no movie view"); }
  void set_title(const std::string& t) override { w_.set_title(t); }
  void set_frame(window::Frame f) override { w_.set_frame(f); }
  void set_client_size(int w, int h) override { w_.set_client_size(w, h); }
  void center() override { w_.center(); }
  void minimize() override { w_.minimize(); }
  void restore() override { w_.restore(); }
  void set_full_screen_option(bool on) override { w_.set_full_screen_option(on); }
  void set_display(int w, int h, int b) override { w_.set_display(w, h, b); }
  void initialize_display() override { w_.initialize_display(); }
  void show() override { w_.show(); }
  void present(const movie::Scene& s) override { w_.present(s); }
  bool escape_down() override { return w_.escape_down(); }
  uint64_t now_ms() override { return w_.now_ms(); }
  std::optional<window::Event> wait_event(uint64_t t) override { return w_.wait_event(t); }
  void message_box(const std::string&, const std::string&) override {}

 private:
  window::Window& w_;
};

class WindowHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new window::TestDisplay(kScreenW, kScreenH); }
  static void TearDownTestSuite() { delete display_; }

  void SetUp() override {
    if (display_->missing()) GTEST_SKIP() << "window tests need Xvfb and xdotool, and openbox for a window manager";
    ASSERT_TRUE(display_->ok()) << display_->error();
    unsetenv("SDL_VIDEODRIVER");
    home_ = std::filesystem::temp_directory_path() / ("quelt-window-test-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    sdl_.emplace(render::make_window_presenter);
  }
  void TearDown() override {
    loop_.reset();
    host_.reset();
    sdl_.reset();
    std::filesystem::remove_all(home_);
  }

  void start(window::Window& w) {
    start_host(w);
    run_until([&] { return !seen_.empty() || host_->notice_mode(); });
    // The manager has taken the window in and done what start-up asked (full screen for the
    // movie), and SDL has heard of it.
    settle([&](const XState& x) {
      return x.managed && (!full_screen() || (x.x == 0 && x.y == 0 && x.w == kScreenW && x.h == kScreenH && !x.framed));
    });
  }
  void start() { start(*sdl_); }

  void start_host(window::Window& w) {
    HostParts parts;
    parts.make_movie = [this] { return std::make_unique<Canvas>(&seen_); };
    parts.audio = audiolib::make_null_audio([](const std::string&, const std::string&) {});
    parts.observer = &notes_;
    host_.emplace(w, std::move(parts));
    host_->start();
    loop_.emplace(*host_, w);
  }

  // Runs until `done` holds, for at most kPatienceMs: the window manager takes its time.
  bool run_until(const std::function<bool()>& done) {
    window::Window& w = sdl_.value();
    const uint64_t end = w.now_ms() + kPatienceMs;
    bool held = false;
    loop_->run([&] { return (held = done()) || w.now_ms() >= end; });
    return held;
  }

  // Moves the pointer to a screen position and waits until the movie sees it at (x, y) on the
  // stage.
  void move_pointer(int screen_x, int screen_y, double x, double y) {
    const size_t from = seen_.size();
    display_->run("xdotool mousemove " + std::to_string(screen_x) + " " + std::to_string(screen_y));
    auto near = [&] {
      return !seen_.empty() && std::abs(seen_.back().mouse_x - x) < 2 && std::abs(seen_.back().mouse_y - y) < 2;
    };
    run_until(near);
    ASSERT_FALSE(seen_.empty());
    if (near()) return;
    // What SDL and the X server knew, to read a failure by.
    std::string path;
    for (size_t i = from; i < seen_.size(); ++i)
      if (i == from || seen_[i].mouse_x != seen_[i - 1].mouse_x || seen_[i].mouse_y != seen_[i - 1].mouse_y)
        path += " " + std::to_string(seen_[i].mouse_x) + "," + std::to_string(seen_[i].mouse_y);
    SDL_Renderer* r = SDL_GetRenderer(sdl_window());
    SDL_Rect view{};
    float sx = 0, sy = 0;
    int ow = 0, oh = 0, wx = 0, wy = 0;
    SDL_RenderGetViewport(r, &view);
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_GetRendererOutputSize(r, &ow, &oh);
    SDL_GetWindowPosition(sdl_window(), &wx, &wy);
    const XState xs = x_state(*display_, x_window());
    ADD_FAILURE() << "the pointer at " << screen_x << "," << screen_y << " is at " << seen_.back().mouse_x << ","
                  << seen_.back().mouse_y << " on the stage, not " << x << "," << y
                  << "; positions since the move:" << path << "; SDL: window " << wx << "," << wy << " " << size().first
                  << "x" << size().second << ", output " << ow << "x" << oh << ", viewport " << view.x << "," << view.y
                  << " " << view.w << "x" << view.h << ", scale " << sx << "," << sy << "; X: " << xs.x << "," << xs.y
                  << " " << xs.w << "x" << xs.h;
  }

  unsigned long x_window() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(sdl_window(), &info) ? info.info.x11.window : 0;
  }

  // Runs until the X server's account of the window satisfies `want`, the window is shown and SDL
  // knows its place and size, then handles what SDL has still queued (a redraw after a resize).
  // The X server is asked again every 20 ms of running.
  void settle(const std::function<bool(const XState&)>& want) {
    window::Window& w = sdl_.value();
    uint64_t next = 0;
    XState last;
    const bool held = run_until([&] {
      if (w.now_ms() < next) return false;
      next = w.now_ms() + 20;
      last = x_state(*display_, x_window());
      int x = 0, y = 0;
      SDL_GetWindowPosition(sdl_window(), &x, &y);
      return last.viewable && want(last) && std::make_pair(x, y) == std::make_pair(last.x, last.y) &&
             size() == std::make_pair(last.w, last.h);
    });
    loop_->drain();
    EXPECT_TRUE(held) << "the window did not settle: X has it at " << last.x << "," << last.y << " size " << last.w
                      << "x" << last.h << (last.viewable ? " shown" : " not shown")
                      << (last.managed ? (last.framed ? " framed" : " unframed") : " unmanaged");
  }

  // The red, green and blue of one screen pixel, "r,g,b".
  std::string pixel(int x, int y) const {
    std::filesystem::create_directories(home_);
    const std::string shot = (home_ / "screen.png").string();
    const std::string out = (home_ / "pixel.txt").string();
    const std::string p = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
    display_->run("import -window root " + shot);
    std::system(("convert " + shot + " -format '%[fx:int(255*" + p + ".r)],%[fx:int(255*" + p + ".g)],%[fx:int(255*" +
                 p + ".b)]' info:- > " + out + " 2>/dev/null")
                    .c_str());
    std::ifstream in(out);
    std::string s;
    std::getline(in, s);
    return s;
  }

  SDL_Window* sdl_window() const { return sdl_->handle(); }
  bool full_screen() const { return SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_FULLSCREEN_DESKTOP; }
  std::pair<int, int> size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl_window(), &w, &h);
    return {w, h};
  }
  // Sends a display-mode command and waits until the X server shows the mode it asks for:
  // the whole screen without a frame, or a framed 800 x 600 client area near the middle.
  void command(const std::string& name) {
    host_->flashFSCommand(name, "");
    const bool full = name == "doFullScreen";
    settle([&](const XState& x) {
      if (full_screen() != full || !x.managed) return false;
      if (full) return x.x == 0 && x.y == 0 && x.w == kScreenW && x.h == kScreenH && !x.framed;
      return x.w == 800 && x.h == 600 && x.framed && std::abs(x.x - (kScreenW - 800) / 2) <= 30 &&
             std::abs(x.y - (kScreenH - 600) / 2) <= 30;
    });
  }

  static window::TestDisplay* display_;
  std::filesystem::path home_;
  std::optional<window::SdlWindow> sdl_;
  std::vector<movie::Input> seen_;
  Notes notes_;
  std::optional<Host> host_;
  std::optional<Loop> loop_;
};

window::TestDisplay* WindowHostTest::display_ = nullptr;

TEST_F(WindowHostTest, FullScreenFillsTheDesktopLetterboxedAndTheWindowedModeIsCentred) {
  start();
  EXPECT_TRUE(full_screen());
  EXPECT_EQ(size(), std::make_pair(kScreenW, kScreenH));
  EXPECT_EQ(pixel(kScreenW / 2, kScreenH / 2), "200,40,40") << "the stage in the middle";
  EXPECT_EQ(pixel(20, kScreenH / 2), "0,0,0") << "a bar at the side";

  command("undoFullScreen");
  EXPECT_FALSE(full_screen());
  EXPECT_FALSE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(size(), std::make_pair(800, 600));
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdl_window(), &x, &y);
  EXPECT_NEAR(x, (kScreenW - 800) / 2.0, 30);
  EXPECT_NEAR(y, (kScreenH - 600) / 2.0, 30);

  command("doFullScreen");
  EXPECT_TRUE(full_screen());
  EXPECT_TRUE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(notes_.count("deactivated"), 0) << "a switch is not a loss of focus";
  EXPECT_FALSE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED);
}

TEST_F(WindowHostTest, PointerArrivesInStageUnitsAndTheRightButtonOnlyAsNotifications) {
  start();
  // Full screen: the stage is 1066 x 800 from x = 107. The pointer starts in the middle of the
  // screen, where a move to the middle makes no event: the last one may be from before the
  // window filled the screen. So away first, then to the middle.
  move_pointer(107 + 200 * 4 / 3, 100 * 4 / 3, 200, 100);
  move_pointer(640, 400, 400, 300);
  display_->run("xdotool click 3");
  run_until([&] { return notes_.count("RMouseUp") > 0; });
  EXPECT_EQ(notes_.count("RMouseDown"), 1);
  EXPECT_EQ(notes_.count("RMouseUp"), 1);
  bool pressed = false;
  seen_.clear();
  display_->run("xdotool click 1");
  run_until([&] {
    for (const auto& in : seen_) pressed = pressed || in.left_pressed;
    return pressed;
  });
  EXPECT_TRUE(pressed);

  command("undoFullScreen");
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdl_window(), &x, &y);
  move_pointer(x + 100, y + 50, 100, 50);
}

TEST_F(WindowHostTest, LosingTheFocusMinimisesAndRestoringShowsThePictureAgain) {
  start();
  host_->ApplicationEvents1Deactivate();
  run_until([&] { return notes_.count("deactivated") >= 2; });
  EXPECT_TRUE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED);
  EXPECT_GE(notes_.count("deactivated"), 2) << "the deactivation, then the minimising";
  ASSERT_TRUE(display_->activate(x_window()));
  run_until([&] { return notes_.count("resumeMusic") >= 1; });
  // Shown again at full screen, and drawn again (a window that was not shown has no picture).
  settle([&](const XState& x) {
    return !(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED) && x.x == 0 && x.y == 0 && x.w == kScreenW &&
           x.h == kScreenH;
  });
  EXPECT_FALSE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED);
  EXPECT_GE(notes_.count("resumeMusic"), 1);
  EXPECT_EQ(pixel(kScreenW / 2, kScreenH / 2), "200,40,40");
}

// Held long enough for the keyboard to repeat it a few times, then let go.
TEST_F(WindowHostTest, EscapeHeldDownIsOnePress) {
  start();
  ASSERT_TRUE(display_->activate(x_window()));
  ASSERT_TRUE(run_until([&] { return SDL_GetKeyboardFocus() == sdl_window(); })) << "the window has the keyboard";
  int repeats = 0;
  const SDL_EventFilter count_repeats = [](void* n, SDL_Event* e) {
    if (e->type == SDL_KEYDOWN && e->key.repeat && e->key.keysym.sym == SDLK_ESCAPE) ++*static_cast<int*>(n);
    return 1;
  };
  SDL_AddEventWatch(count_repeats, &repeats);
  display_->run("xdotool keydown Escape");
  EXPECT_TRUE(run_until([&] { return repeats >= 3 && sdl_->escape_down(); })) << "the key repeats while held";
  display_->run("xdotool keyup Escape");
  EXPECT_TRUE(run_until([&] { return !sdl_->escape_down(); })) << "the key is let go";
  SDL_DelEventWatch(count_repeats, &repeats);
  EXPECT_EQ(notes_.count("escape_downed"), 1);
}

// The keys of a shot from the keyboard, as X sends them: Right steps the aim, Space held past the
// keyboard's own repeats (a strong bug pumping) is one press, held on every frame until it is let
// go, and Tab and H come through whatever layout is on.
TEST_F(WindowHostTest, TheKeysOfAShotArriveAsOnePressHeldUntilTheyAreLetGo) {
  start();
  ASSERT_TRUE(display_->activate(x_window()));
  ASSERT_TRUE(run_until([&] { return SDL_GetKeyboardFocus() == sdl_window(); })) << "the window has the keyboard";
  auto frames_with = [&](movie::Keys movie::Input::*set, movie::Key k) {
    std::vector<size_t> at;
    for (size_t i = 0; i < seen_.size(); ++i)
      if ((seen_[i].*set).has(k)) at.push_back(i);
    return at;
  };
  auto lifted = [&](movie::Key k) { return !frames_with(&movie::Input::lifted, k).empty(); };
  seen_.clear();
  display_->run("xdotool key Right Tab h");
  EXPECT_TRUE(run_until([&] { return lifted(movie::Key::h); })) << "the three keys went down and up";
  for (movie::Key k : {movie::Key::right, movie::Key::tab, movie::Key::h}) {
    EXPECT_EQ(frames_with(&movie::Input::pressed, k).size(), 1u) << static_cast<int>(k);
    EXPECT_EQ(frames_with(&movie::Input::lifted, k).size(), 1u) << static_cast<int>(k);
  }

  int repeats = 0;
  const SDL_EventFilter count_repeats = [](void* n, SDL_Event* e) {
    if (e->type == SDL_KEYDOWN && e->key.repeat && e->key.keysym.sym == SDLK_SPACE) ++*static_cast<int*>(n);
    return 1;
  };
  SDL_AddEventWatch(count_repeats, &repeats);
  seen_.clear();
  display_->run("xdotool keydown space");
  EXPECT_TRUE(run_until([&] { return repeats >= 3; })) << "the key repeats while held";
  display_->run("xdotool keyup space");
  EXPECT_TRUE(run_until([&] { return lifted(movie::Key::space); })) << "the key is let go";
  SDL_DelEventWatch(count_repeats, &repeats);
  const auto pressed = frames_with(&movie::Input::pressed, movie::Key::space);
  const auto held = frames_with(&movie::Input::held, movie::Key::space);
  const auto up = frames_with(&movie::Input::lifted, movie::Key::space);
  ASSERT_EQ(pressed.size(), 1u) << "the repeats are no presses of their own";
  ASSERT_EQ(up.size(), 1u);
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(held.front(), pressed.front());
  EXPECT_EQ(held.back() + 1, up.front()) << "held until the frame it came up";
  EXPECT_EQ(held.size(), up.front() - pressed.front()) << "held on every frame between";
}

TEST_F(WindowHostTest, NoticeWindowShowsItsLinesAndCloseEndsTheProgram) {
  NoMovieView failing(*sdl_);
  start(failing);
  EXPECT_TRUE(host_->notice_mode());
  EXPECT_FALSE(full_screen());
  EXPECT_EQ(size(), std::make_pair(198, 141));
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdl_window(), &x, &y);
  display_->run("xdotool mousemove " + std::to_string(x + 100) + " " + std::to_string(y + 116) + " click 1");
  run_until([&] { return host_->terminated(); });
  EXPECT_TRUE(host_->terminated());
}

// A kiosk or `startx` straight into the game: an X server without a window manager, where full
// screen is not honoured. The window keeps its 800 x 600 at the middle of the screen while SDL takes
// the screen's size for it; the whole stage is drawn into the window as it really is, and the
// pointer still arrives in stage units.
class WithoutWindowManagerTest : public WindowHostTest {
 protected:
  static void SetUpTestSuite() {
    display_ = new window::TestDisplay(kScreenW, kScreenH, window::TestDisplay::Manager::none);
  }
};

TEST_F(WithoutWindowManagerTest, TheWholeStageIsSeenInTheWindowItReallyHas) {
  start_host(*sdl_);
  XState x;
  ASSERT_TRUE(run_until([&] {
    x = x_state(*display_, x_window());
    return x.viewable && !seen_.empty();
  })) << "the window is not shown";
  loop_->drain();
  EXPECT_TRUE(full_screen()) << "SDL believes it has the screen";
  ASSERT_EQ(std::make_pair(x.w, x.h), std::make_pair(800, 600)) << "X says the window kept its size";
  EXPECT_EQ(pixel(x.x + 400, x.y + 10), "200,40,40") << "the stage fills the window: no bar at its top";
  EXPECT_EQ(pixel(x.x + 790, x.y + 590), "40,200,40") << "the stage's bottom-right corner is in sight";
  move_pointer(x.x + 200, x.y + 100, 200, 100);
  move_pointer(x.x + 780, x.y + 580, 780, 580);
}

}  // namespace
}  // namespace quelt::host
