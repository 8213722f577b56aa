#pragma once
// The host's three clocks on one time line: the movie's 25 frames a second, Timer2 (10 ms, always)
// and DXTimer1 (40 ms, only while the program is active). The loop sleeps until next_deadline();
// at one instant the timers go before the frame, so a frame sees what they wrote.
//
// The movie's first frame is its boot frame, which only checks the runtime and shows nothing. The
// clocks start with it, but a period sooner: the timers' first ticks and the intro's first
// picture follow it at once, and the window shows the game 40 ms earlier.
//
// Timer2 only serves display-mode requests. While none waits, its ticks keep their 10 ms grid but
// are passed over without waking the loop: its handler would find nothing to do, and an idle game
// then wakes 25 times a second instead of 100.

#include <cstdint>

namespace quelt::host {

enum class Due { none, timer2, dxtimer1, frame };

class Schedule {
 public:
  static constexpr uint64_t kFrameMs = 40;
  static constexpr uint64_t kTimer2Ms = 10;
  static constexpr uint64_t kDXTimer1Ms = 40;

  // The boot frame is due at `start`, and right after it the timers and the next frame.
  explicit Schedule(uint64_t start);

  // `timer2_has_work`: a display-mode request is waiting for Timer2.
  uint64_t next_deadline(bool timer2_has_work) const;
  // The first clock due at `now`, which is then moved on by its period. A clock that fell more
  // than a period behind (a slow frame, a suspended machine) starts again from `now` rather than
  // running a burst of late ticks.
  Due take_due(uint64_t now, bool timer2_has_work);

  // DXTimer1 stops while the program is inactive and starts a fresh period when it is active.
  void set_active(bool active, uint64_t now);
  bool active() const { return active_; }

 private:
  static void step(uint64_t& deadline, uint64_t period, uint64_t now);

  uint64_t frame_;
  uint64_t timer2_;
  uint64_t dxtimer1_;
  bool boot_frame_ = true;
  bool active_ = true;
};

}  // namespace quelt::host
