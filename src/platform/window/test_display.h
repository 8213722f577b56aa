#pragma once
// For window tests: a private X server (Xvfb) with a window manager (openbox, without which full
// screen does not work), started on a free display and stopped with the object. Tests skip when
// either program is missing.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace quelt::window {

class TestDisplay {
 public:
  TestDisplay(int width, int height) {
    if (!on_path("Xvfb") || !on_path("openbox")) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    xvfb_ = spawn({"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp"}, fds[0]);
    close(fds[1]);
    char buf[32] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) return;
    name_ = ":" + std::string(buf, static_cast<size_t>(n - (buf[n - 1] == '\n' ? 1 : 0)));
    setenv("DISPLAY", name_.c_str(), 1);
    openbox_ = spawn({"openbox"}, -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the manager takes the screen
  }
  ~TestDisplay() {
    for (pid_t p : {openbox_, xvfb_}) {
      if (p <= 0) continue;
      kill(p, SIGTERM);
      waitpid(p, nullptr, 0);
    }
  }
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  bool ok() const { return !name_.empty() && openbox_ > 0; }
  const std::string& name() const { return name_; }

  // Runs a command on this display (xdotool, import) and returns its exit status.
  int run(const std::string& command) const {
    return std::system(("DISPLAY=" + name_ + " " + command + " >/dev/null 2>&1").c_str());
  }

 private:
  static bool on_path(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
  }

  static pid_t spawn(std::initializer_list<const char*> args, int close_in_child) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (close_in_child >= 0) close(close_in_child);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }

  std::string name_;
  pid_t xvfb_ = -1;
  pid_t openbox_ = -1;
};

}  // namespace quelt::window
