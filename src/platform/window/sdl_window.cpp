#include "platform/window/sdl_window.h"

#include <SDL2/SDL_syswm.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quelt::window {

namespace {

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Why the X display that DISPLAY names could not be opened (SDL does not say): for a local
// display ":N", what connecting to its socket answers.
std::string x11_problem(const std::string& display) {
  std::string why = "the X display \"" + display + "\" that DISPLAY names cannot be opened";
  const size_t colon = display.find(':');
  if (colon == std::string::npos || (colon != 0 && display.substr(0, colon) != "unix")) return why;
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return why;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string path = "/tmp/.X11-unix/X" + number;
  path.copy(addr.sun_path, sizeof addr.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return why;
  const int status = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  const int error = errno;
  close(fd);
  if (status != 0) return why + " (" + path + ": " + std::strerror(error) + ")";
  return why + " (its server answers on " + path + " but does not let Quelt in: is XAUTHORITY right?)";
}

// SDL quietly falls back to a driver that shows nothing when no display server is running or the
// one named cannot be opened; the game then seems to start and the player sees nothing at all.
void require_display() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy" && !driver.empty()) return;
  const char* display = std::getenv("DISPLAY");
  if (display && *display) throw std::runtime_error("no display found: " + x11_problem(display) + ".");
  throw std::runtime_error(
      "no display found: Quelt needs a graphical desktop (X11 or Wayland). Start it from a desktop "
      "session, or check that DISPLAY or WAYLAND_DISPLAY is set.");
}

// Letters by where they sit on the keyboard, so that they are found whatever layout is on (a
// Russian one gives the key of H another letter); the other keys by what they are.
movie::Key key_of(const SDL_Keysym& k) {
  if (k.scancode == SDL_SCANCODE_H) return movie::Key::h;
  if (k.scancode == SDL_SCANCODE_Z) return movie::Key::z;
  switch (k.sym) {
    case SDLK_ESCAPE: return movie::Key::escape;
    case SDLK_SPACE: return movie::Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return movie::Key::enter;
    case SDLK_BACKSPACE: return movie::Key::backspace;
    case SDLK_LEFT: return movie::Key::left;
    case SDLK_RIGHT: return movie::Key::right;
    case SDLK_UP: return movie::Key::up;
    case SDLK_DOWN: return movie::Key::down;
    case SDLK_TAB: return movie::Key::tab;
    case SDLK_F4: return movie::Key::f4;
    case SDLK_F11: return movie::Key::f11;
    default: return movie::Key::other;
  }
}

Event::Button button_of(Uint8 b) {
  if (b == SDL_BUTTON_LEFT) return Event::Button::left;
  if (b == SDL_BUTTON_RIGHT) return Event::Button::right;
  return Event::Button::other;
}

// The design-state window is small and the renderer draws an 800 x 600 stage: a smaller client
// area is drawn as the middle of a stage scaled to cover it.
movie::Scene to_stage(const movie::Scene& scene, int width, int height) {
  const double f = std::max(kStageWidth / double(width), kStageHeight / double(height));
  const double ox = (kStageWidth - width * f) / 2, oy = (kStageHeight - height * f) / 2;
  auto map = [&](movie::Rect r) { return movie::Rect{ox + r.x * f, oy + r.y * f, r.w * f, r.h * f}; };
  movie::Scene out;
  for (movie::Item item : scene.items) {
    std::visit(
        [&](auto& it) {
          it.box = map(it.box);
          if constexpr (std::is_same_v<std::decay_t<decltype(it)>, movie::Text>) it.size *= f;
        },
        item);
    out.add(std::move(item));
  }
  return out;
}

// The strips beside the stage that such a client area shows take its background's colour.
void fill_beside_stage(SDL_Renderer* renderer, const movie::Scene& scene, SDL_Point area) {
  const auto* back = scene.items.empty() ? nullptr : std::get_if<movie::Shape>(&scene.items.front());
  if (!back) return;
  const int ow = area.x, oh = area.y;
  const double scale = std::min(ow / double(kStageWidth), oh / double(kStageHeight));
  const int sw = static_cast<int>(std::lround(kStageWidth * scale));
  const int sh = static_cast<int>(std::lround(kStageHeight * scale));
  const int ox = (ow - sw) / 2, oy = (oh - sh) / 2;
  const SDL_Rect strips[] = {
      {0, 0, ox, oh}, {ox + sw, 0, ow - ox - sw, oh}, {0, 0, ow, oy}, {0, oy + sh, ow, oh - oy - sh}};
  SDL_SetRenderDrawColor(renderer, back->fill.r, back->fill.g, back->fill.b, 255);
  SDL_RenderFillRects(renderer, strips, 4);
}

// Whether the system has a GPU that renders: Linux gives each one a render node. Without one,
// trying a GL context would only start a GL that draws on the processor, slowly.
bool has_render_node() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

// An accelerated renderer on a hardware GPU, or null. A GL that draws on the processor (Mesa's
// llvmpipe and its kin) is no faster than SDL's own software renderer and costs more memory.
SDL_Renderer* hardware_renderer(SDL_Window* window) {
  if (!has_render_node()) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return nullptr;
  SDL_RendererInfo info;
  bool hardware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
  if (hardware && std::string_view(info.name).starts_with("opengl")) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = get_string ? get_string(kGlRenderer) : nullptr;
    const std::string_view gl = name ? reinterpret_cast<const char*>(name) : "";
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
      if (gl.empty() || gl.find(software) != std::string_view::npos) hardware = false;
  }
  if (hardware) return renderer;
  SDL_DestroyRenderer(renderer);
  return nullptr;
}

}  // namespace

SdlWindow::SdlWindow(const PresenterMaker& make_presenter) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");  // the host minimises on its own
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer draws the same pixels as the offscreen shots, straight into the
  // window's shared memory; backing that by OpenGL costs more memory than the whole game.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int status = 0;
  {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's desktop integration leaves the system's message-bus library holding a little memory
    // for the life of the process; it is not ours to free.
    __lsan::ScopedDisabler system_allocations;
#endif
    status = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (status != 0) throw std::runtime_error(std::string("no display found: ") + SDL_GetError());
  try {
    require_display();
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStageWidth, kStageHeight,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("cannot make the window");
    renderer_ = hardware_renderer(window_);
    software_ = renderer_ == nullptr;
    if (software_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) fail("cannot draw in the window");
    if (make_presenter) presenter_ = make_presenter(renderer_);
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11) {
      x_display_ = wm.info.x11.display;
      x_window_ = wm.info.x11.window;
      display_connection_ = ConnectionNumber(x_display_);
    }
    window_changed();
  } catch (...) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  presenter_.reset();  // its textures go before the renderer that made them
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);  // leaving full screen gives the desktop its mode back
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The movie runtime is part of the program, so its view is always there.
void SdlWindow::create_movie_view() {}

void SdlWindow::set_title(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::set_frame(Frame frame) {
  SDL_SetWindowBordered(window_, frame == Frame::titled ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::set_client_size(int width, int height) {
  client_width_ = width;
  client_height_ = height;
  apply_client_size();
}

// A hidden window takes its size when it is shown: SDL waits up to a frame for the window manager
// to agree to every change of size, and start-up changes it twice before the first picture.
void SdlWindow::apply_client_size() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_HIDDEN)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != client_width_ || h != client_height_) SDL_SetWindowSize(window_, client_width_, client_height_);
  window_changed();
}

void SdlWindow::window_changed() {
  whole_next_ = true;
  SDL_GetRendererOutputSize(renderer_, &area_.x, &area_.y);
  SDL_GetWindowSize(window_, &shown_.x, &shown_.y);
  XWindowAttributes a;
  if (x_display_ && XGetWindowAttributes(x_display_, x_window_, &a)) {
    // X's pixels are SDL's window units and its output's pixels alike.
    shown_ = {std::min(shown_.x, a.width), std::min(shown_.y, a.height)};
    area_ = shown_;
  }
}

double SdlWindow::client_x(double x) const {
  const double scale = std::min(shown_.x / double(client_width_), shown_.y / double(client_height_));
  return scale > 0 ? (x - (shown_.x - client_width_ * scale) / 2) / scale : x;
}

double SdlWindow::client_y(double y) const {
  const double scale = std::min(shown_.x / double(client_width_), shown_.y / double(client_height_));
  return scale > 0 ? (y - (shown_.y - client_height_ * scale) / 2) / scale : y;
}

void SdlWindow::center() { SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED); }

void SdlWindow::minimize() { SDL_MinimizeWindow(window_); }

void SdlWindow::restore() { SDL_RestoreWindow(window_); }

void SdlWindow::set_display(int width, int height, int bits) {
  display_width_ = width;
  display_height_ = height;
  display_bits_ = bits;
}

void SdlWindow::initialize_display() {
  SDL_SetWindowFullscreen(window_, 0);
  unless_covering_desktop();
  if (full_screen_option_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    throw DisplayModeError(display_width_, display_height_, display_bits_);
  }
  if (full_screen_option_) window_changed();
  else apply_client_size();
}

// The window maps with its first picture: a movie that has not drawn one yet is not shown
// standing empty, unless it takes so long that the player should see something is starting.
void SdlWindow::show() {
  show_due_ = true;
  show_asked_ms_ = SDL_GetTicks64();
}

// SDL waits up to 100 ms for the window manager to move or resize a window that goes full
// screen; one that already covers the whole desktop (an 800 x 600 desktop) would not change, and
// the wait would run out. Set a pixel aside first, it changes at once.
void SdlWindow::unless_covering_desktop() {
  SDL_Rect desktop;
  if (!full_screen_option_ || SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop) != 0)
    return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  if (x == desktop.x && y == desktop.y && w == desktop.w && h == desktop.h) SDL_SetWindowPosition(window_, x + 1, y);
}

// Full screen, the display's; else the client area's.
SDL_Point SdlWindow::size_when_shown() const {
  SDL_Rect display;
  if (full_screen_option_ && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0)
    return {display.w, display.h};
  return {client_width_, client_height_};
}

void SdlWindow::show_now() {
  show_due_ = false;
  unless_covering_desktop();
  SDL_ShowWindow(window_);
  apply_client_size();
  window_changed();
}

void SdlWindow::present(const movie::Scene& scene) {
  constexpr uint64_t kLongestEmptyMs = 1000;
  if (show_due_ && (!scene.items.empty() || SDL_GetTicks64() - show_asked_ms_ > kLongestEmptyMs)) {
    if (presenter_) presenter_->prepare(scene, size_when_shown());
    show_now();
  }
  // Nothing to see; the window is drawn again when it is shown again (an expose event).
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
  if (!presenter_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  } else if (software_ && client_width_ == kStageWidth && client_height_ == kStageHeight) {
    // The software renderer draws into the window's own pixels, which stay from one picture to
    // the next: only what changed is drawn, and only that is put on the screen.
    const std::vector<SDL_Rect> drawn = presenter_->draw(scene, whole_next_, area_);
    SDL_RenderFlush(renderer_);
    if (!drawn.empty()) SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
  } else if (client_width_ == kStageWidth && client_height_ == kStageHeight) {
    presenter_->draw(scene, true, area_);  // a GPU's buffers hold no earlier picture to build on
    SDL_RenderPresent(renderer_);
  } else {
    presenter_->draw(to_stage(scene, client_width_, client_height_), true, area_);
    fill_beside_stage(renderer_, scene, area_);
    SDL_RenderPresent(renderer_);
  }
  whole_next_ = false;
  // The black of a movie that has not run its first frame yet is no picture of the game.
  if (!presented_ && !scene.items.empty()) {
    presented_ = true;
    if (on_first_present) on_first_present();
  }
}

// The key state is as fresh as the last look at the window's events, and the loop has just
// looked: waiting for this tick, SDL takes in what the X server sent before it gives up. Asking
// the server again here would double the idle game's round trips for nothing.
bool SdlWindow::escape_down() { return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] != 0; }

uint64_t SdlWindow::now_ms() { return SDL_GetTicks64(); }

std::optional<Event> SdlWindow::wait_event(uint64_t timeout_ms) {
  if (presented_ && !pads_asked_) start_pads();
  if (!pending_.empty()) {
    Event next = std::move(pending_.front());
    pending_.pop_front();
    return next;
  }
  SDL_Event e;
  if (!next_event(e, static_cast<int>(std::min<uint64_t>(timeout_ms, 1000)))) return std::nullopt;
  if (e.type == SDL_RENDER_DEVICE_RESET && presenter_) presenter_->textures_lost();
  std::vector<Event> from_pads;
  if (pads_.translate(e, from_pads)) {
    if (from_pads.empty()) return std::nullopt;
    pending_.insert(pending_.end(), std::next(from_pads.begin()), from_pads.end());
    return std::move(from_pads.front());
  }
  return translate(e);
}

// Where SDL's game controllers cannot start, the game plays on the keys and the mouse alone.
void SdlWindow::start_pads() {
  pads_asked_ = true;
  pads_.start();
}

// SDL's own wait asks the X server for news before it sleeps and again when it wakes, and an idle
// game wakes 25 times a second. On X the window asks once, then sleeps on the server's socket:
// whatever the server sends wakes it, and the next call takes it in. Events SDL makes on other
// threads wait for the next tick, at most a frame.
bool SdlWindow::next_event(SDL_Event& e, int wait_ms) {
  if (display_connection_ < 0) return SDL_WaitEventTimeout(&e, wait_ms) != 0;
  if (SDL_PollEvent(&e)) return true;
  if (wait_ms <= 0) return false;
  pollfd server{display_connection_, POLLIN, 0};
  return poll(&server, 1, wait_ms) > 0 && SDL_PollEvent(&e);
}

std::optional<Event> SdlWindow::translate(const SDL_Event& e) {
  auto at = [&](Event::Kind kind, double x, double y) {
    Event ev = event_of(kind);
    ev.x = std::clamp(client_x(x), 0.0, double(client_width_));
    ev.y = std::clamp(client_y(y), 0.0, double(client_height_));
    return ev;
  };
  switch (e.type) {
    case SDL_QUIT: return event_of(Event::Kind::quit);
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return event_of(Event::Kind::quit);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return event_of(Event::Kind::activate);
        case SDL_WINDOWEVENT_FOCUS_LOST: return event_of(Event::Kind::deactivate);
        case SDL_WINDOWEVENT_MINIMIZED: return event_of(Event::Kind::minimize);
        case SDL_WINDOWEVENT_RESTORED: window_changed(); return event_of(Event::Kind::restore);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_changed(); return event_of(Event::Kind::expose);
        default: return std::nullopt;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: window_changed(); return event_of(Event::Kind::expose);
    case SDL_MOUSEMOTION: return at(Event::Kind::mouse_move, e.motion.x, e.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Event ev =
          at(e.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::button_down : Event::Kind::button_up, e.button.x, e.button.y);
      ev.button = button_of(e.button.button);
      return ev;
    }
    case SDL_MOUSEWHEEL: {
      Event ev = event_of(Event::Kind::wheel);
      ev.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      return ev;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Event ev = event_of(e.type == SDL_KEYDOWN ? Event::Kind::key_down : Event::Kind::key_up);
      ev.key = key_of(e.key.keysym);
      ev.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      ev.repeat = e.key.repeat != 0;
      return ev;
    }
    case SDL_TEXTINPUT: {
      Event ev = event_of(Event::Kind::text);
      ev.text = e.text.text;
      return ev;
    }
    default: return std::nullopt;
  }
}

void SdlWindow::message_box(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

}  // namespace quelt::window
