#pragma once
// The heads-up display of a level: the level, the score, the time bar, the next-bug slot with
// its swap button, the hint and menu buttons, and the banners over the board.

#include <string>
#include <vector>

#include "game/level_play.h"
#include "shell/shell.h"

namespace quelt::game {

struct HudValues {
  std::string level;  // `lev_txt`
  long score = 0;
  double time = 0;     // 0 to 192
  int bar_colour = 1;  // 1 to 7
  bool blink = false;  // points have just reached the bar
  int next = 0;        // the next bug's code
  bool next_shows = false;
  int next_fly_frame = 0;
  bool enabled = true;  // the buttons answer (not under the menu or a panel)
};

struct HudPresses {
  bool swap = false, hint = false, menu = false;
};

// Draws the display and its buttons; what was clicked this frame.
HudPresses draw_hud(shell::Shell& shell, const HudValues& v);

// The banners of special bugs and combos: each rises and fades over the board for a while.
class Banners {
 public:
  static constexpr int kLife = 50;
  void add(const Banner& b) { shown_.push_back({b, 0}); }
  void step();
  void draw(movie::Scene& scene) const;
  void clear() { shown_.clear(); }
  bool empty() const { return shown_.empty(); }

 private:
  struct Shown {
    Banner banner;
    int age;
  };
  std::vector<Shown> shown_;
};

}  // namespace quelt::game
