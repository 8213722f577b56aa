#pragma once
// The host's one loop: it sleeps until the next clock is due or an event comes, hands events to
// the host's relays and runs the movie's frames and the two timers from one schedule. An error
// that escapes a handler is reported and the loop goes on.

#include <functional>

#include "host/host.h"
#include "host/schedule.h"

namespace quelt::host {

class Loop {
 public:
  Loop(Host& host, window::Window& window);

  // Runs until the program ends, or until `stop` says so after a step. Returns whether the
  // program ended.
  bool run(const std::function<bool()>& stop = {});

  // Hands every event that is already waiting to the host, letting no time pass.
  void drain();

  // Movie frames run so far (also counted in notice mode, where the movie clock ticks idle).
  long frames_run() const { return frames_run_; }

  // The program ends: the window goes and FormDestroy releases what the host holds.
  void finish();

 private:
  void dispatch(const window::Event& event);
  void key_down(const window::Event& event);
  void run_due();
  template <class F>
  void guarded(F&& handler);

  Host& host_;
  window::Window& window_;
  Schedule schedule_;
  long frames_run_ = 0;
  bool finished_ = false;
};

}  // namespace quelt::host
