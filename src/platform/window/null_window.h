#pragma once
// A window without a screen, in virtual time: quelt-headless and the host's tests drive it. Events
// are queued by the driver; waiting for one when none is queued lets the whole timeout pass at
// once. What a player would see of the window is kept for inspection and reported to `on_title`
// and `on_mode`.

#include <deque>
#include <functional>

#include "platform/window/window.h"

namespace quelt::window {

class NullWindow final : public Window {
 public:
  std::function<void(const std::string& title)> on_title;
  std::function<void(bool full_screen)> on_mode;  // a display mode was taken
  std::function<void(const movie::Scene& picture)> on_present;

  // Faults to play through: no movie view can be made, the display refuses full screen.
  bool fail_movie_view = false;
  bool refuse_full_screen = false;

  // The driver's side.
  void push(Event event) { events_.push_back(std::move(event)); }
  void set_escape(bool down) { escape_ = down; }

  // What the player would see.
  const std::string& title() const { return title_; }
  Frame frame() const { return frame_; }
  int client_width() const { return width_; }
  int client_height() const { return height_; }
  bool full_screen() const { return full_screen_; }
  bool minimized() const { return minimized_; }
  bool shown() const { return shown_; }
  int presents() const { return presents_; }
  const movie::Scene& picture() const { return picture_; }

  void create_movie_view() override;
  void set_title(const std::string& title) override;
  void set_frame(Frame frame) override { frame_ = frame; }
  void set_client_size(int width, int height) override;
  void center() override {}
  void minimize() override;
  void restore() override { minimized_ = false; }
  void set_full_screen_option(bool on) override { full_screen_option_ = on; }
  void set_display(int width, int height, int bits) override;
  void initialize_display() override;
  void show() override { shown_ = true; }
  void present(const movie::Scene& scene) override;
  bool escape_down() override { return escape_; }
  uint64_t now_ms() override { return now_; }
  std::optional<Event> wait_event(uint64_t timeout_ms) override;
  void message_box(const std::string&, const std::string&) override {}

 private:
  std::deque<Event> events_;
  bool escape_ = false;
  uint64_t now_ = 0;

  std::string title_;
  Frame frame_ = Frame::titled;
  int width_ = 0, height_ = 0;
  int display_width_ = 0, display_height_ = 0, display_bits_ = 0;
  bool full_screen_option_ = false;
  bool full_screen_ = false;
  bool minimized_ = false;
  bool shown_ = false;
  int presents_ = 0;
  movie::Scene picture_;
};

}  // namespace quelt::window
