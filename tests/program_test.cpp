// The game program as a player starts it: without a display server it says why and stops; on a
// desktop it shows its first picture and ends when its window is closed.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/window/test_display.h"
#include "scenario/scenario.h"

extern char** environ;

namespace {

struct Finished {
  int status = -1;  // exit status; 128 + signal when killed; -1 when it did not end in time
  std::string errors;
};

class Game {
 public:
  // Starts the game with this environment on top of ours, its standard error kept.
  explicit Game(const std::vector<std::string>& env_changes, const std::vector<std::string>& unset = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      bool drop = false;
      for (const auto& name : unset) drop = drop || v.starts_with(name + "=");
      for (const auto& change : env_changes) drop = drop || v.starts_with(change.substr(0, change.find('=') + 1));
      if (!drop) env.push_back(v);
    }
    env.insert(env.end(), env_changes.begin(), env_changes.end());
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = QUELT_GAME, timing = "--timing";
    char* argv[] = {path.data(), timing.data(), nullptr};
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      close(fds[1]);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
    close(fds[1]);
    err_ = fds[0];
  }
  // A test that failed shows what the game said, whatever the assertion was.
  ~Game() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (err_ >= 0) {
      while (read_some(0)) {
      }
      close(err_);
    }
    if (::testing::Test::HasFailure())
      std::fprintf(stderr, "--- the game's standard error ---\n%s--- end ---\n", errors_.c_str());
  }

  const std::string& errors() const { return errors_; }

  // Reads standard error until `text` shows or the time runs out.
  bool wait_for(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (errors_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return false;
    }
    return true;
  }

  Finished wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return {-1, errors_};
      read_some(50);
    }
    done_ = true;
    while (read_some(0)) {
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), errors_};
  }

 private:
  bool read_some(int timeout_ms) {
    pollfd p{err_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(err_, buf, sizeof buf);
    if (n <= 0) return false;
    errors_.append(buf, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int err_ = -1;
  bool done_ = false;
  std::string errors_;
};

TEST(Program, WithoutADisplayServerSaysSoAndExitsNonZero) {
  quelt::scenario::DataHome home;
  Game game({"XDG_DATA_HOME=" + home.path().string()}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  const Finished f = game.wait(std::chrono::seconds(20));
  EXPECT_GT(f.status, 0);
  EXPECT_LT(f.status, 128) << "an orderly exit, not a crash";
  EXPECT_NE(f.errors.find("no display found"), std::string::npos) << f.errors;
}

TEST(Program, ShowsItsFirstPictureAndEndsWhenTheWindowIsClosed) {
  quelt::window::TestDisplay display(1024, 768);
  if (display.missing()) GTEST_SKIP() << "Xvfb, openbox and xdotool are needed for window tests";
  ASSERT_TRUE(display.ok()) << display.error();
  quelt::scenario::DataHome home;
  Game game({"XDG_DATA_HOME=" + home.path().string(), "DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
            {"SDL_VIDEODRIVER"});
  ASSERT_TRUE(game.wait_for("first-frame", std::chrono::seconds(60)));
  // Once the manager has taken the window in and focused it, its close key closes it.
  const unsigned long window = display.shown_window("^quelt$");
  ASSERT_NE(window, 0u) << "the game's window shows";
  ASSERT_TRUE(display.activate(window));
  display.run("xdotool key alt+F4");
  const Finished f = game.wait(std::chrono::seconds(60));
  EXPECT_EQ(f.status, 0);
  EXPECT_TRUE(std::filesystem::exists(home.store_file())) << "the first run's defaults are stored";
}

TEST(Program, WithoutASoundDeviceRunsSilentWithTheTitleSayingSo) {
  quelt::window::TestDisplay display(1024, 768);
  if (display.missing()) GTEST_SKIP() << "Xvfb, openbox and xdotool are needed for window tests";
  ASSERT_TRUE(display.ok()) << display.error();
  quelt::scenario::DataHome home;
  Game game({"XDG_DATA_HOME=" + home.path().string(), "DISPLAY=" + display.name(), "SDL_AUDIODRIVER=no-such-device"},
            {"SDL_VIDEODRIVER"});
  ASSERT_TRUE(game.wait_for("first-frame", std::chrono::seconds(60)));
  const unsigned long window = display.shown_window("^quelt$");
  ASSERT_NE(window, 0u) << "the game's window shows";
  // The title it was shown with, as the window manager noted it when it took the window in
  // (openbox's _OB_APP_TITLE): a looping sound that cannot play writes its error number over the
  // title later, at a moment of the movie's choosing.
  EXPECT_EQ(display.property(window, "_OB_APP_TITLE"), "????");
  ASSERT_TRUE(display.activate(window));
  display.run("xdotool key alt+F4");
  const Finished f = game.wait(std::chrono::seconds(60));
  EXPECT_EQ(f.status, 0);
}

}  // namespace
