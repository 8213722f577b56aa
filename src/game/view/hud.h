#pragma once
// The heads-up display of a level: the level, the score, the time bar, the next-bug slot with
// its swap button, the hint and menu buttons, and the banners over the board.

#include <optional>
#include <string>
#include <vector>

#include "game/rules/level_play.h"
#include "shell/shell.h"

namespace quelt::game {

struct HudValues {
  std::string level;  // `lev_txt`
  long score = 0;
  double time = 0;     // 0 to 192
  int bar_colour = 1;  // 1 to 7
  bool blink = false;  // points have just reached the bar
  bool alarm = false;  // time runs low: the bar is red and pulses with the movie's frame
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

// "Уровень пройден!" on its ribbon over the board while a won level's bugs fly off, springing up
// on the fly-off's first frames.
void level_won_banner(movie::MovieRuntime& rt, int frame);

// A banner: a special bug's name when it is drawn, or a combo with the points of its turn.
struct Banner {
  std::string text;  // in Russian, shown translated; a combo's "%d" is its steps
  std::optional<int> points;
  int steps = 0;
  bool operator==(const Banner&) const = default;
};

// The banners of special bugs and combos: each springs up over the board, rises and fades, one
// under another. A combo's banner holds its points on a second line, and is the taller for it.
class Banners {
 public:
  static constexpr int kLife = 50;
  void add(const Banner& b) { shown_.push_back({b, 0}); }
  void step();
  void draw(movie::MovieRuntime& rt) const;
  void clear() { shown_.clear(); }
  bool empty() const { return shown_.empty(); }
  // Where a banner added now first stands at its full size.
  movie::Rect next_box() const;
  bool operator==(const Banners&) const = default;

 private:
  struct Shown {
    Banner banner;
    int age;
    bool operator==(const Shown&) const = default;
  };
  // The box of the banner at `index` of those shown, at its age, before it springs up.
  movie::Rect box_of(size_t index, int age) const;
  std::vector<Shown> shown_;
};

}  // namespace quelt::game
