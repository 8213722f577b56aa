/*
 * Calls are recorded as plain state and reported through callbacks before they return; the clock
 * moves only in wait_event, never with real time.
 */
#include "platform/window/null_window.h"

namespace quelt::window {

void NullWindow::create_movie_view() {
  if (fail_movie_view) throw std::runtime_error("the movie view cannot be created");
}

void NullWindow::set_title(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  if (on_title) on_title(title_);
}

void NullWindow::set_client_size(int width, int height) {
  width_ = width;
  height_ = height;
}

void NullWindow::minimize() {
  // Until restore() clears the flag, a repeated call queues no second minimize event.
  if (minimized_) return;
  minimized_ = true;
  push(event_of(Event::Kind::minimize));
}

void NullWindow::set_display(int width, int height, int bits) {
  display_width_ = width;
  display_height_ = height;
  display_bits_ = bits;
}

void NullWindow::initialize_display() {
  // Cleared before the check, so a refused mode throws with full_screen() false and on_mode not
  // called.
  full_screen_ = false;
  if (full_screen_option_ && refuse_full_screen) throw DisplayModeError(display_width_, display_height_, display_bits_);
  full_screen_ = full_screen_option_;
  if (on_mode) on_mode(full_screen_);
}

void NullWindow::present(const movie::Scene& scene) {
  picture_ = scene;
  ++presents_;
  if (on_present) on_present(scene);
}

std::optional<Event> NullWindow::wait_event(uint64_t timeout_ms) {
  if (events_.empty()) {
    // Only an empty queue moves the clock: at 100, a timeout of 40 gives 140, while a queued event
    // leaves it at 100.
    now_ += timeout_ms;
    return std::nullopt;
  }
  Event e = std::move(events_.front());
  events_.pop_front();
  return e;
}

}  // namespace quelt::window
