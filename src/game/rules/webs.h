#pragma once
// Webs fall while the player waits in the Gun phase: an unplanned one every 90 frames with the
// level's chance while fewer than 3 are on the board, and a planned one when the countdown armed
// by rule R runs out. Both countdowns stop with the shot and are set up afresh each Gun phase.

#include "game/rules/board.h"
#include "game/rules/events.h"
#include "game/rules/level_params.h"
#include "platform/movie/random.h"

namespace quelt::game {

inline constexpr int kUnplannedEvery = 90;

class Webs {
 public:
  // The start of a Gun phase: `cages` counted, `timer2` 90, `timer` off, then rule R.
  void begin(const Board& board, int level);
  // One frame of the Gun phase; true when a web fell (the move scan must run again).
  bool frame(Board& board, const LevelParams& params, movie::RandomSource& random, Events& events);

  int cages() const { return cages_; }
  int timer() const { return timer_; }  // the planned countdown, -1 when off
  bool operator==(const Webs&) const = default;

 private:
  void arm(int level);
  void fall(Board& board, int level, movie::RandomSource& random, Events& events);

  int cages_ = 0, timer_ = -1, timer2_ = kUnplannedEvery;
};

// A falling web: on a drawn bug without one, forming. False when every bug already has one.
bool drop_web(Board& board, movie::RandomSource& random, Events& events);

// One frame of every forming web; a web is full after its 9th frame.
void form_webs(Board& board);

}  // namespace quelt::game
