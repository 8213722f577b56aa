/*
 * Builds the values a level's rules run on from its number and the tuning table. An adventure
 * level is first split by stage_of into stage and level in stage, which pick its table rows and
 * its points scale. An endless level is looked up by its number and is handed its points scale
 * from outside. Both builders drop carried bombs on a game's first level.
 */
#include "game/rules/levels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/catalogue.h"

namespace quelt::game {

std::string lev_txt(Mode mode, int level) {
  return mode == Mode::endless ? std::to_string(level) : config::adventure::level_name(level);
}

double next_lev_after(int n) {
  if (n <= 1) return 400;
  if (n == 2) return 500;
  return 600 + 25.0 * (n - 3);
}

double adventure_next_lev(int level) {
  const StageLevel s = stage_of(level);
  // 3-3 gives n = 3 + 3 - 1 = 5 and so 650.
  return next_lev_after(s.stage + s.level_in_stage - 1);
}

double tick(const config::TuningTable& t, int level) {
  const StageLevel s = stage_of(level);
  return 0.033 * config::adventure::level_tick(t, s.stage, s.level_in_stage);
}

int endless_start_level(const config::TuningTable& t) {
  const double v = config::endless::start_level(t);
  // Written as a negated comparison so that a NaN, which fails every comparison, also gives 1.
  if (!(v >= 1)) return 1;
  // The cap is applied while the value is still a double, because casting one too large for int is
  // undefined.
  return static_cast<int>(std::min(std::trunc(v), static_cast<double>(kMaxEndlessStart)));
}

int adventure_start_level(const config::TuningTable& t, int saved_level) {
  // Only a saved level of 1 looks at the text; any other is returned as it is.
  if (saved_level != 1) return saved_level;
  const std::optional<double> v = config::adventure::start_level(t);
  if (!v) return 1;
  return static_cast<int>(std::clamp(std::trunc(*v), 1.0, static_cast<double>(kLastLevel)));
}

LevelParams adventure_params(const config::TuningTable& t, int level, bool first_of_new_game, double time,
                             int carried_bombs, int webs) {
  namespace adv = config::adventure;
  const StageLevel s = stage_of(level);
  LevelParams p;
  p.mode = Mode::adventure;
  p.level = overall_level(s);
  p.tick = tick(t, level);
  // A new game takes 300 whatever level it opens at, even one the text moved further on.
  p.next_lev = first_of_new_game ? kFirstNextLev : adventure_next_lev(level);
  p.time = time;
  p.prob = adv::level_prob(t, s.stage, s.level_in_stage);
  p.rainbow_lev = config::rainbow_lev(t);
  p.universal_lev = config::universal_lev(t);
  p.destroyer_lev = config::destroyer_lev(t);
  p.web = adv::level_web(t, s.stage, s.level_in_stage);
  p.base_web = config::base_web(t);
  p.bomb_factor = adv::level_bombs(t, s.stage, s.level_in_stage);
  p.all_bombs = first_of_new_game;
  p.carried_bombs = first_of_new_game ? 0 : carried_bombs;
  p.webs = webs;
  return p;
}

LevelParams endless_params(const config::TuningTable& t, int level, double next_lev, bool first_of_game,
                           int carried_bombs) {
  namespace endl = config::endless;
  LevelParams p;
  p.mode = Mode::endless;
  p.level = level;
  // The endless bar does not drain, so the rate and the starting time are both 0.
  p.tick = 0;
  p.next_lev = next_lev;
  p.time = 0;
  p.prob = endl::level_prob(t, level);
  p.rainbow_lev = config::rainbow_lev(t);
  p.universal_lev = config::universal_lev(t);
  p.destroyer_lev = config::destroyer_lev(t);
  p.web = endl::level_web(t, level);
  p.base_web = config::base_web(t);
  p.bomb_factor = endl::level_bombs(t, level);
  p.all_bombs = first_of_game;
  p.carried_bombs = first_of_game ? 0 : carried_bombs;
  p.webs = 0;
  return p;
}

}  // namespace quelt::game
