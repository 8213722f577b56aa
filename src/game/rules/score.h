#pragma once
// The score and the time bar: `add_score` fills the bar with every point, `act_time` drains it
// a frame of aiming at a time (the adventure only), and a hint costs 30 units.

#include "game/rules/events.h"

namespace quelt::game {

inline constexpr double kBarFull = 192;
inline constexpr double kHalfBar = 96;  // an adventure level's bar as it starts
// At this much or less the bar sounds its alert, and the screen shows it running out.
inline constexpr double kAlertLevel = 19;
inline constexpr double kHintCost = 30;

class ScoreBar {
 public:
  // A level's bar: `time` to start from, `next_lev` points scale, `tick` drain; `drains` is
  // false in the endless game, whose bar only fills and never loses.
  void start_level(double time, double next_lev, double tick, bool drains);
  void start_game(int score) { score_ = score; }

  // One scored bug or blast of `p` points; after an explosion in the turn the bar gets half.
  void add_score(int p, bool bombexplode, Events& events);
  // One frame of draining; true when the bar has run out (the game is lost).
  bool act_time(Events& events);
  // The hint's price. In the endless game it never takes the bar below 0; in the adventure it
  // may, and the next drain frame then clamps it and loses.
  void take_hint();

  double time() const { return time_; }
  int score() const { return score_; }
  bool level_complete() const { return level_complete_; }
  void clear_level_complete() { level_complete_ = false; }
  bool operator==(const ScoreBar&) const = default;

 private:
  double time_ = kHalfBar, next_lev_ = 300, tick_ = 0.033, hb_ = 0;
  bool drains_ = true;
  int score_ = 0;
  bool level_complete_ = false;
};

}  // namespace quelt::game
