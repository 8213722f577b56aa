#pragma once
// For window tests: a private X server (Xvfb) with a window manager (openbox, without which full
// screen does not work), or without one as a kiosk has it, started on a free display and stopped
// with the object. Tests skip when a program they need is missing (`missing()`); a display that
// is there but cannot be started is a failure with the reason in `error()`.
//
// Nothing here waits a fixed time. The server is ready when it has written its display number and
// the newline after it to the -displayfd pipe: it writes the two separately, and a reader that
// stops after the number closes the pipe before the newline, which makes the server exit ("Cannot
// write display number") right after it named a display that the game then cannot open. The
// window manager is ready when it runs its --startup command, which it does after it has taken
// the screen, set its hints and grabbed its keys, just before its event loop.
//
// The first key sent through XTest on a display changes its keyboard map once (a MappingNotify);
// openbox then lets go of its key bindings and takes them again, and a key that arrives meanwhile
// (the alt+F4 that closes a window) goes past it to the window. So the display sends that first
// key itself, and then waits for openbox to answer a request it handles only after the map change
// (a new number of desktops).

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace quelt::window {

// Reads windows on a display through Xlib, loaded when it is needed (SDL's X11 support loads the
// same library; the tests are not linked with it). Errors such as a window that has gone answer
// "nothing" instead of ending the process.
class XReader {
 public:
  explicit XReader(const std::string& display) {
    lib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!lib_ || !load(open_, "XOpenDisplay") || !load(close_, "XCloseDisplay") || !load(sync_, "XSync") ||
        !load(handler_, "XSetErrorHandler") || !load(atom_, "XInternAtom") || !load(property_, "XGetWindowProperty") ||
        !load(free_, "XFree") || !load(attributes_, "XGetWindowAttributes") ||
        !load(translate_, "XTranslateCoordinates"))
      return;
    dpy_ = open_(display.c_str());
  }
  ~XReader() {
    if (dpy_) close_(dpy_);
    if (lib_) dlclose(lib_);
  }
  XReader(const XReader&) = delete;
  XReader& operator=(const XReader&) = delete;

  bool ok() const { return dpy_ != nullptr; }

  // Where a window's area is on the screen, its size, and whether it is shown.
  struct Geometry {
    int x = -1, y = -1, w = 0, h = 0;
    bool viewable = false;
  };
  Geometry geometry(unsigned long window) const {
    Geometry g;
    guarded([&] {
      XWindowAttributes a;
      if (!attributes_(dpy_, window, &a)) return;
      ::Window child = 0;
      if (!translate_(dpy_, window, a.root, 0, 0, &g.x, &g.y, &child)) return;
      g.w = a.width;
      g.h = a.height;
      g.viewable = a.map_state == IsViewable;
    });
    return g;
  }

  // A property of a window: a text as it is, numbers as "0, 0, 0, 0"; empty when it has none.
  std::string property(unsigned long window, const std::string& name) const {
    std::string out;
    guarded([&] {
      const Atom atom = atom_(dpy_, name.c_str(), True);
      if (atom == None) return;
      Atom type = None;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      if (property_(dpy_, window, atom, 0, 4096, False, AnyPropertyType, &type, &format, &count, &after, &data) !=
          Success)
        return;
      if (type != None && format == 8) out.assign(reinterpret_cast<const char*>(data), count);
      if (type != None && format == 32)
        for (unsigned long i = 0; i < count; ++i)
          out += (i ? ", " : "") + std::to_string(reinterpret_cast<const long*>(data)[i]);
      if (data) free_(data);
    });
    return out;
  }

 private:
  template <class F>
  bool load(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(lib_, name));
    return f != nullptr;
  }
  // Runs `read` with X errors ignored, and waits for the server's answers before the handler
  // is put back.
  template <class F>
  void guarded(F&& read) const {
    if (!dpy_) return;
    const auto previous = handler_([](Display*, XErrorEvent*) { return 0; });
    read();
    sync_(dpy_, False);
    handler_(previous);
  }

  void* lib_ = nullptr;
  Display* dpy_ = nullptr;
  decltype(&XOpenDisplay) open_ = nullptr;
  decltype(&XCloseDisplay) close_ = nullptr;
  decltype(&XSync) sync_ = nullptr;
  decltype(&XSetErrorHandler) handler_ = nullptr;
  decltype(&XInternAtom) atom_ = nullptr;
  decltype(&XGetWindowProperty) property_ = nullptr;
  decltype(&XFree) free_ = nullptr;
  decltype(&XGetWindowAttributes) attributes_ = nullptr;
  decltype(&XTranslateCoordinates) translate_ = nullptr;
};

class TestDisplay {
 public:
  enum class Manager { openbox, none };

  TestDisplay(int width, int height, Manager manager = Manager::openbox) {
    if (!on_path("Xvfb") || (manager == Manager::openbox && !on_path("openbox")) || !on_path("xdotool")) {
      missing_ = true;
      return;
    }
    char dir[] = "/tmp/quelt-display-XXXXXX";
    if (!mkdtemp(dir)) {
      error_ = "cannot make a folder for the test display";
      return;
    }
    dir_ = dir;
    if (start_server(width, height) && manager == Manager::openbox) start_manager();
  }
  ~TestDisplay() {
    x_.reset();  // before its server goes
    for (pid_t p : {openbox_, xvfb_}) {
      if (p <= 0) continue;
      kill(p, SIGTERM);
      waitpid(p, nullptr, 0);
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  // Xvfb, xdotool or the manager asked for is not installed: the window tests skip.
  bool missing() const { return missing_; }
  bool ok() const { return !missing_ && error_.empty(); }
  // Why the display could not be started, with what the server and the manager said.
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }

  // Runs a command on this display (xdotool, import) and returns its exit status. A command that
  // waits (xdotool --sync) gives up after a minute rather than hang the test.
  int run(const std::string& command) const {
    return std::system(("DISPLAY=" + name_ + " timeout 60 " + command + " >/dev/null 2>&1").c_str());
  }

  // The output of a command on this display (its standard error dropped).
  std::string output(const std::string& command) const {
    std::string out;
    if (FILE* p = popen(("DISPLAY=" + name_ + " timeout 60 " + command + " 2>/dev/null").c_str(), "r")) {
      char buf[512];
      while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
      pclose(p);
    }
    return out;
  }

  // Waits until the window manager has taken in a window of this class (WM_CLASS, an xdotool
  // pattern) and shows it, and returns it; 0 when none shows within a minute. Only a window that
  // the manager has taken in is viewable under a manager. (A game's title can change while it
  // runs; its class does not.)
  unsigned long shown_window(const std::string& class_pattern) const {
    return std::strtoul(output("xdotool search --sync --onlyvisible --classname '" + class_pattern + "'").c_str(),
                        nullptr, 10);
  }

  // Gives the window the focus and waits until the manager says it has it.
  bool activate(unsigned long window) const {
    return run("xdotool windowactivate --sync " + std::to_string(window)) == 0;
  }

  // A window's place, size and whether it is shown, and its properties ("????", "0, 0, 0, 0"),
  // as the X server has them.
  XReader::Geometry geometry(unsigned long window) const { return x_ ? x_->geometry(window) : XReader::Geometry{}; }
  std::string property(unsigned long window, const std::string& name) const {
    return x_ ? x_->property(window, name) : "";
  }

 private:
  static constexpr auto kStartLimit = std::chrono::seconds(60);  // a loaded machine, not a sleep

  static bool on_path(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
  }

  std::string log(const char* program) const {
    std::ifstream in(dir_ + "/" + program + ".log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Waits for `fd` to be readable; false when the time is up. `alive` names a child that must not
  // end meanwhile.
  static bool readable(int fd, std::chrono::steady_clock::time_point end, pid_t alive, bool* ended) {
    *ended = false;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) return true;
      if (waitpid(alive, nullptr, WNOHANG) == alive) {
        *ended = true;
        return false;
      }
    }
    return false;
  }

  bool start_server(int width, int height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      error_ = "cannot make a pipe for Xvfb";
      return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    xvfb_ =
        spawn({"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp"}, "Xvfb", fds[1]);
    close(fds[1]);
    // The number, then a newline: read both, or the server dies writing the newline.
    std::string line;
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    bool ended = false;
    while (line.find('\n') == std::string::npos && readable(fds[0], end, xvfb_, &ended)) {
      char buf[32];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (line.find('\n') == std::string::npos || line.find_first_not_of("0123456789\n") != std::string::npos ||
        line.front() == '\n') {
      if (ended) xvfb_ = -1;
      error_ = "Xvfb did not name its display (\"" + line + "\"" + (ended ? ", it ended" : "") + "): " + log("Xvfb");
      return false;
    }
    name_ = ":" + line.substr(0, line.find('\n'));
    setenv("DISPLAY", name_.c_str(), 1);
    x_ = std::make_unique<XReader>(name_);
    if (!x_->ok()) {
      error_ = "cannot read windows on " + name_ + " through libX11: " + log("Xvfb");
      return false;
    }
    return true;
  }

  bool start_manager() {
    const std::string fifo = dir_ + "/manager-ready";
    if (mkfifo(fifo.c_str(), 0600) != 0) {
      error_ = "cannot make " + fifo;
      return false;
    }
    // Opened before openbox starts and without waiting for a writer; it reads "ready" once the
    // --startup command has run.
    const int ready = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (ready < 0) {
      error_ = "cannot open " + fifo;
      return false;
    }
    const std::string startup = "sh -c 'echo ready > \"" + fifo + "\"'";
    openbox_ = spawn({"openbox", "--sm-disable", "--startup", startup.c_str()}, "openbox", -1);
    std::string said;
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    bool ended = false;
    while (said.find("ready") == std::string::npos && readable(ready, end, openbox_, &ended)) {
      char buf[16];
      const ssize_t n = read(ready, buf, sizeof buf);
      if (n > 0) said.append(buf, static_cast<size_t>(n));
      // A writer came and went without the word: nothing more will come.
      if (n == 0) break;
    }
    close(ready);
    if (said.find("ready") == std::string::npos) {
      if (ended) openbox_ = -1;
      error_ = std::string("openbox did not start on ") + name_ + (ended ? " (it ended)" : "") + ": " + log("openbox") +
               "\nXvfb said: " + log("Xvfb");
      return false;
    }
    return settle_keyboard();
  }

  bool settle_keyboard() {
    const int desktops = number_of_desktops();
    if (desktops < 1 || run("xdotool key shift") != 0 ||
        run("xdotool set_num_desktops " + std::to_string(desktops + 1)) != 0) {
      error_ = "xdotool cannot reach openbox on " + name_ + ": " + log("openbox");
      return false;
    }
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    while (number_of_desktops() != desktops + 1) {
      if (std::chrono::steady_clock::now() > end) {
        error_ = "openbox did not take its key bindings again on " + name_ + ": " + log("openbox");
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // between two questions, not a wait for openbox
    }
    return true;
  }

  int number_of_desktops() const {
    const std::string out = output("xdotool get_num_desktops");
    return out.empty() ? -1 : std::atoi(out.c_str());
  }

  // Starts a program with its output in this display's folder; `keep_fd` stays open in it.
  pid_t spawn(std::initializer_list<const char*> args, const char* log_name, int keep_fd) const {
    const std::string log_file = dir_ + "/" + log_name + ".log";
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
    std::freopen("/dev/null", "r", stdin);
    std::freopen(log_file.c_str(), "a", stdout);
    std::freopen(log_file.c_str(), "a", stderr);
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }

  bool missing_ = false;
  std::string error_;
  std::string dir_;
  std::string name_;
  pid_t xvfb_ = -1;
  pid_t openbox_ = -1;
  std::unique_ptr<XReader> x_;
};

}  // namespace quelt::window
