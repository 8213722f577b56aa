// The host in the real window, under a private Xvfb with openbox: full screen over the desktop,
// the windowed mode, pointer positions in stage units, the right button's relay, Escape from the
// keyboard state and the notice window. Skipped where Xvfb or openbox is missing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/host.h"
#include "host/loop.h"
#include "platform/audiolib/devices.h"
#include "platform/window/sdl_window.h"
#include "platform/window/test_display.h"

namespace quelt::host {
namespace {

constexpr int kScreenW = 1280, kScreenH = 800;  // wider than the stage: bars left and right

// Fills the stage with one colour and keeps the input of every frame.
class Canvas final : public movie::Movie {
 public:
  explicit Canvas(std::vector<movie::Input>* seen) : seen_(seen) {}
  void tick(movie::MovieRuntime& rt) override {
    seen_->push_back(rt.input());
    movie::Shape s;
    s.box = {0, 0, 800, 600};
    s.fill = {200, 40, 40, 255};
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
    if (display_->missing()) GTEST_SKIP() << "Xvfb, openbox and xdotool are needed for window tests";
    ASSERT_TRUE(display_->ok()) << display_->error();
    unsetenv("SDL_VIDEODRIVER");
    home_ = std::filesystem::temp_directory_path() / ("quelt-window-test-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    sdl_.emplace();
  }
  void TearDown() override {
    loop_.reset();
    host_.reset();
    sdl_.reset();
    std::filesystem::remove_all(home_);
  }

  void start(window::Window& w) {
    HostParts parts;
    parts.make_movie = [this] { return std::make_unique<Canvas>(&seen_); };
    parts.audio = audiolib::make_null_audio([](const std::string&, const std::string&) {});
    parts.observer = &notes_;
    host_.emplace(w, std::move(parts));
    host_->start();
    loop_.emplace(*host_, w);
    run_until([&] { return !seen_.empty() || host_->notice_mode(); });
    run_ms(300);
  }
  void start() { start(*sdl_); }

  void run_ms(uint64_t ms) {
    window::Window& w = sdl_.value();
    const uint64_t end = w.now_ms() + ms;
    loop_->run([&] { return w.now_ms() >= end; });
  }
  // Runs until `done` holds, for at most a few seconds: the window manager takes its time.
  void run_until(const std::function<bool()>& done) {
    window::Window& w = sdl_.value();
    const uint64_t end = w.now_ms() + 5000;
    loop_->run([&] { return done() || w.now_ms() >= end; });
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
  // Sends a display-mode command and waits for the mode it asks for.
  void command(const std::string& name) {
    host_->flashFSCommand(name, "");
    const bool full = name == "doFullScreen";
    run_until([&] { return full_screen() == full && size() == (full ? std::make_pair(kScreenW, kScreenH) : std::make_pair(800, 600)); });
    run_ms(200);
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
  EXPECT_NEAR(x, (kScreenW - 800) / 2, 30);
  EXPECT_NEAR(y, (kScreenH - 600) / 2, 30);

  command("doFullScreen");
  EXPECT_TRUE(full_screen());
  EXPECT_TRUE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(notes_.count("deactivated"), 0) << "a switch is not a loss of focus";
  EXPECT_FALSE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED);
}

TEST_F(WindowHostTest, PointerArrivesInStageUnitsAndTheRightButtonOnlyAsNotifications) {
  start();
  // Full screen: the stage is 1066 x 800 from x = 107.
  display_->run("xdotool mousemove 640 400");
  run_until([&] { return std::abs(seen_.back().mouse_x - 400) < 2; });
  EXPECT_NEAR(seen_.back().mouse_x, 400, 2);
  EXPECT_NEAR(seen_.back().mouse_y, 300, 2);
  display_->run("xdotool click 3");
  run_until([&] { return notes_.count("RMouseUp") > 0; });
  EXPECT_EQ(notes_.count("RMouseDown"), 1);
  EXPECT_EQ(notes_.count("RMouseUp"), 1);
  bool pressed = false;
  seen_.clear();
  display_->run("xdotool click 1");
  run_ms(200);
  for (const auto& in : seen_) pressed = pressed || in.left_pressed;
  EXPECT_TRUE(pressed);

  command("undoFullScreen");
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdl_window(), &x, &y);
  display_->run("xdotool mousemove " + std::to_string(x + 100) + " " + std::to_string(y + 50));
  run_until([&] { return std::abs(seen_.back().mouse_x - 100) < 2; });
  EXPECT_NEAR(seen_.back().mouse_x, 100, 2);
  EXPECT_NEAR(seen_.back().mouse_y, 50, 2);
}

TEST_F(WindowHostTest, LosingTheFocusMinimisesAndRestoringShowsThePictureAgain) {
  start();
  host_->ApplicationEvents1Deactivate();
  run_until([&] { return notes_.count("deactivated") >= 2; });
  EXPECT_TRUE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED);
  EXPECT_GE(notes_.count("deactivated"), 2) << "the deactivation, then the minimising";
  display_->run("xdotool search --name '^Quelt$' windowactivate --sync");
  run_until([&] { return notes_.count("resumeMusic") >= 1; });
  run_ms(300);
  EXPECT_FALSE(SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_MINIMIZED);
  EXPECT_GE(notes_.count("resumeMusic"), 1);
  EXPECT_EQ(pixel(kScreenW / 2, kScreenH / 2), "200,40,40");
}

TEST_F(WindowHostTest, EscapeHeldDownIsOnePress) {
  start();
  display_->run("xdotool search --name Quelt windowactivate --sync");
  run_ms(200);
  display_->run("xdotool keydown Escape");
  run_ms(600);
  display_->run("xdotool keyup Escape");
  run_ms(200);
  EXPECT_EQ(notes_.count("escape_downed"), 1);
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

}  // namespace
}  // namespace quelt::host
