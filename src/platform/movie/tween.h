#pragma once
// The player's tween facility: a numeric property driven from one value to another over a number
// of frames with quadratic ease-out, and a callback when it arrives.

#include <functional>
#include <vector>

namespace quelt::movie {

// Quadratic ease-out on t in [0, 1].
inline double ease_out_quad(double t) { return t * (2 - t); }

class Tweens {
 public:
  using Id = int;
  using Apply = std::function<void(double)>;
  using Done = std::function<void()>;

  // Starts a tween; `apply` receives the value on each later step, the last one being `to`
  // exactly, then `done` runs. A tween of 0 frames applies `to` on the next step.
  Id start(double from, double to, int frames, Apply apply, Done done = {});
  void cancel(Id id);
  bool active(Id id) const;
  bool empty() const { return running_.empty(); }

  // Advances every tween by one frame. Tweens started by a callback begin on the next step.
  void step();

 private:
  struct Running {
    Id id;
    double from, to;
    int frames, elapsed;
    Apply apply;
    Done done;
  };
  std::vector<Running> running_;
  Id next_id_ = 1;
};

}  // namespace quelt::movie
