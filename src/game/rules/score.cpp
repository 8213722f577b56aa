/*
 * Keeps the score and moves the time bar: points raise both, draining and hints lower only the
 * bar. Sounds and score pictures are left to the events it appends.
 */
#include "game/rules/score.h"

#include <algorithm>

namespace quelt::game {

void ScoreBar::start_level(double time, double next_lev, double tick, bool drains) {
  time_ = time;
  // add_score divides by the scale, so 0 or less is replaced.
  next_lev_ = next_lev > 0 ? next_lev : 300;
  tick_ = tick;
  drains_ = drains;
  hb_ = 0;
  level_complete_ = false;
}

void ScoreBar::add_score(int p, bool bombexplode, Events& events) {
  score_ += p;
  const double bar = bombexplode ? p / 2.0 : p;
  time_ = std::min(kBarFull, time_ + 1.3 * bar / next_lev_ * kBarFull);
  events.emplace_back(Scored{p});
  // This stays set when the bar drains again, until it is cleared or a new level starts.
  if (time_ >= kBarFull) level_complete_ = true;
}

bool ScoreBar::act_time(Events& events) {
  if (!drains_) return false;
  time_ = std::max(0.0, time_ - tick_);
  if (time_ <= kAlertLevel) {
    // Adding the drain back gives the bar before this frame, so only the crossing itself sounds at
    // once.
    if (time_ + tick_ > kAlertLevel) {
      events.emplace_back(TimeAlert{});
      hb_ = 0;
    }
    // The step grows as the bar empties: about 48 frames between alerts near 19, 10 frames at 2 or
    // less.
    hb_ += 0.2 / std::max(2.0, time_) + 0.01;
    if (hb_ >= 1) {
      events.emplace_back(TimeAlert{});
      hb_ = 0;
    }
  }
  return time_ == 0;
}

void ScoreBar::take_hint() {
  time_ -= kHintCost;
  if (!drains_) time_ = std::max(0.0, time_);
}

}  // namespace quelt::game
