/*
 * Turns time and window events into calls on the host. run() alternates between due work, which
 * run_due() takes from the schedule, and a wait for one event, which dispatch() hands to a relay
 * after telling the schedule of any change of activity. The end is a flag in the host, looked at
 * between steps; the release is left to finish(), to be called once run() is done.
 */
#include "host/loop.h"

#include "host/shortcuts.h"

namespace quelt::host {

using window::Event;

Loop::Loop(Host& host, window::Window& window) : host_(host), window_(window), schedule_(window.now_ms()) {}

// Only a std::exception is caught; anything else thrown passes on to the caller.
template <class F>
void Loop::guarded(F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    host_.report(e);
  }
}

bool Loop::run(const std::function<bool()>& stop) {
  while (!host_.terminated()) {
    run_due();
    if (host_.terminated() || (stop && stop())) break;
    const uint64_t now = window_.now_ms();
    const uint64_t deadline = schedule_.next_deadline(host_.display_request_waiting());
    // A deadline already past gives a wait of 0: with deadline 90 and now 100 the unsigned
    // difference would wrap to a huge one.
    if (auto event = window_.wait_event(deadline > now ? deadline - now : 0)) dispatch(*event);
  }
  return host_.terminated();
}

void Loop::run_due() {
  for (;;) {
    switch (schedule_.take_due(window_.now_ms(), host_.display_request_waiting())) {
      case Due::none: return;
      case Due::timer2: guarded([&] { host_.Timer2Timer(); }); break;
      case Due::dxtimer1: guarded([&] { host_.DXTimer1Timer(); }); break;
      // A frame is followed by a look at the stop condition, so that a driver counts frames.
      case Due::frame:
        // Counted before it runs, so a frame that throws still brings the driver nearer its
        // target.
        ++frames_run_;
        guarded([&] { host_.frame(); });
        return;
    }
    if (host_.terminated()) return;
  }
}

void Loop::drain() {
  while (!host_.terminated())
    if (auto event = window_.wait_event(0)) dispatch(*event);
    else return;
}

void Loop::dispatch(const Event& event) {
  const uint64_t now = window_.now_ms();
  switch (event.kind) {
    case Event::Kind::quit: host_.terminate(); break;
    case Event::Kind::activate:
      schedule_.set_active(true, now);
      guarded([&] { host_.FormActivate(); });
      break;
    case Event::Kind::deactivate:
      // The schedule is told first, so an error in the handler cannot leave it with the old state.
      schedule_.set_active(false, now);
      guarded([&] { host_.ApplicationEvents1Deactivate(); });
      break;
    case Event::Kind::minimize:
      schedule_.set_active(false, now);
      guarded([&] { host_.ApplicationEvents1Minimize(); });
      break;
    case Event::Kind::restore:
      guarded([&] { host_.ApplicationEvents1Restore(); });
      host_.redraw();  // nothing was drawn while minimised
      break;
    case Event::Kind::mouse_move: host_.pointer(event.x, event.y); break;
    case Event::Kind::button_down:
    case Event::Kind::button_up:
      if (host_.relay_mouse(event)) break;
      // The position goes ahead of the button, so a press lands where it happened even with no
      // move before it.
      host_.pointer(event.x, event.y);
      if (event.button == Event::Button::left) host_.left_button(event.kind == Event::Kind::button_down);
      break;
    case Event::Kind::wheel: host_.wheel(event.wheel); break;
    case Event::Kind::key_down: key_down(event); break;
    case Event::Kind::key_up:
      if (event.key != movie::Key::escape) host_.key_up(event.key);
      break;
    case Event::Kind::text: host_.text(event.text); break;
    case Event::Kind::expose: host_.redraw(); break;
    case Event::Kind::pad_removed: guarded([&] { host_.pad_removed(); }); break;
    case Event::Kind::pad_unusable: host_.pad_unusable(event.text); break;
  }
}

void Loop::key_down(const Event& event) {
  switch (shortcut_of(event)) {
    // Held down, a shortcut acts once.
    case Shortcut::switch_display_mode:
      if (!event.repeat) guarded([&] { host_.switch_display_mode(); });
      return;
    case Shortcut::close:
      if (!event.repeat) host_.terminate();
      return;
    case Shortcut::none: break;
  }
  // Escape reaches the movie only through DXTimer1's polling.
  if (event.key != movie::Key::escape) host_.key(event.key, event.repeat);
}

void Loop::finish() {
  if (finished_) return;
  // Set before the release, so a second call does nothing even if the first one failed.
  finished_ = true;
  guarded([&] { host_.FormDestroy(); });
  host_.ended();
}

}  // namespace quelt::host
