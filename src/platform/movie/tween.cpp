#include "platform/movie/tween.h"

#include <algorithm>

namespace quelt::movie {

Tweens::Id Tweens::start(double from, double to, int frames, Apply apply, Done done) {
  running_.push_back({next_id_, from, to, std::max(frames, 0), 0, std::move(apply), std::move(done)});
  return next_id_++;
}

void Tweens::cancel(Id id) {
  std::erase_if(running_, [id](const Running& r) { return r.id == id; });
}

bool Tweens::active(Id id) const {
  return std::any_of(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
}

void Tweens::step() {
  // Callbacks may start or cancel tweens, so work on this frame's set and merge afterwards.
  std::vector<Running> current = std::move(running_);
  running_.clear();
  std::vector<Done> finished;
  std::vector<Running> still;
  for (Running& r : current) {
    ++r.elapsed;
    const bool last = r.elapsed >= r.frames;
    const double t = last ? 1.0 : static_cast<double>(r.elapsed) / r.frames;
    if (r.apply) r.apply(last ? r.to : r.from + (r.to - r.from) * ease_out_quad(t));
    if (last) {
      if (r.done) finished.push_back(std::move(r.done));
    } else {
      still.push_back(std::move(r));
    }
  }
  // Tweens started during the applies above sit in running_ now; keep them after the old ones.
  still.insert(still.end(), std::make_move_iterator(running_.begin()), std::make_move_iterator(running_.end()));
  running_ = std::move(still);
  for (Done& d : finished) d();
}

}  // namespace quelt::movie
