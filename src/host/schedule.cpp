/*
 * Keeps an absolute deadline for each clock. One take_due call reports at most one clock, so
 * several due together take several calls.
 */
#include "host/schedule.h"

#include <algorithm>

namespace quelt::host {

Schedule::Schedule(uint64_t start) : frame_(start), timer2_(start), dxtimer1_(start) {}

uint64_t Schedule::next_deadline(bool timer2_has_work) const {
  uint64_t next = timer2_has_work ? std::min(frame_, timer2_) : frame_;
  return active_ ? std::min(next, dxtimer1_) : next;
}

void Schedule::step(uint64_t& deadline, uint64_t period, uint64_t now) {
  deadline += period;
  // From 1000 with a period of 40, now = 1079 gives 1040, but now = 1080 gives 1120.
  if (deadline + period <= now) deadline = now + period;
}

Due Schedule::take_due(uint64_t now, bool timer2_has_work) {
  if (boot_frame_ && frame_ <= now) {
    boot_frame_ = false;
    return Due::frame;
  }
  if (timer2_ <= now) {
    if (timer2_has_work) {
      step(timer2_, kTimer2Ms, now);
      return Due::timer2;
    }
    // A tick due at 1000 and passed over at 1040 moves to 1050.
    timer2_ += ((now - timer2_) / kTimer2Ms + 1) * kTimer2Ms;  // the next tick on its grid
  }
  if (active_ && dxtimer1_ <= now) {
    step(dxtimer1_, kDXTimer1Ms, now);
    return Due::dxtimer1;
  }
  if (frame_ <= now) {
    step(frame_, kFrameMs, now);
    return Due::frame;
  }
  return Due::none;
}

void Schedule::set_active(bool active, uint64_t now) {
  // Only a change from inactive to active restarts the period; repeated calls leave it running.
  if (active && !active_) dxtimer1_ = now + kDXTimer1Ms;
  active_ = active;
}

}  // namespace quelt::host
