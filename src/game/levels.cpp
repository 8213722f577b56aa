#include "game/levels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/catalogue.h"

namespace quelt::game {

namespace {

// Bar colours by stage (rows 1 to 4, then 5 for every later stage) and level in stage.
constexpr int kBarColours[5][7] = {
    {1, 2, 3, 1, 0, 0, 0}, {4, 1, 2, 3, 4, 0, 0}, {5, 1, 2, 3, 4, 5, 0}, {6, 1, 2, 3, 4, 5, 6}, {7, 1, 2, 3, 4, 5, 6},
};

constexpr int kPictures = 7;

// A picture number from a tuning text, or nothing when it is not one of the seven pictures.
std::optional<int> picture(std::optional<double> v) {
  // A fraction is rejected, not rounded, and NaN fails the last comparison, so the caller's
  // fallback applies.
  if (!v || *v < 1 || *v > kPictures || *v != std::trunc(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

std::string music_number(long long n) { return "Music_" + std::to_string(n) + ".mo3"; }

}  // namespace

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
  // The scale drops back at a new stage: 1-4 has n = 4 and gives 625, then 2-1 has n = 2 and gives
  // 500.
  return next_lev_after(s.stage + s.level_in_stage - 1);
}

double tick(const config::TuningTable& t, int level) {
  const StageLevel s = stage_of(level);
  return 0.033 * config::adventure::level_tick(t, s.stage, s.level_in_stage);
}

int bar_colour(int level) {
  const StageLevel s = stage_of(level);
  // Stages from 5 on share the last row. The zeros are never reached, because each shorter row has
  // as many colours as its stage has levels.
  return kBarColours[std::min(s.stage, 5) - 1][s.level_in_stage - 1];
}

int adventure_background(const config::TuningTable& t, int level) {
  const StageLevel s = stage_of(level);
  return picture(config::adventure::level_fon(t, s.stage, s.level_in_stage)).value_or(bar_colour(level));
}

int endless_background(const config::TuningTable& t, int level) {
  return picture(config::endless::level_fon(t, level)).value_or(config::endless::row_of(level, kPictures));
}

std::string adventure_music(int level) {
  const StageLevel s = stage_of(level);
  return music_number(1 + (s.stage + s.level_in_stage - 1) % 3);
}

std::string endless_first_music(int level) { return music_number(1 + level % 2); }
std::string endless_music(int level) { return music_number(1 + level % 3); }

int endless_start_level(const config::TuningTable& t) {
  const double v = config::endless::start_level(t);
  // Written as a negation so that NaN also gives 1. The upper limit below comes before the cast,
  // as int cannot hold every double.
  if (!(v >= 1)) return 1;
  return static_cast<int>(std::min(std::trunc(v), static_cast<double>(kMaxEndlessStart)));
}

int adventure_start_level(const config::TuningTable& t, int saved_level) {
  if (saved_level != 1) return saved_level;
  const std::optional<double> v = config::adventure::start_level(t);
  if (!v) return 1;
  return static_cast<int>(std::clamp(std::trunc(*v), 1.0, static_cast<double>(kLastLevel)));
}

const char* bug_lesson_at(const config::TuningTable& t, int level) {
  // A missing or fractional level never matches. When two bugs share a level, the order of the
  // checks below decides.
  const auto at = [level](std::optional<double> l) { return l && *l == level; };
  if (at(config::rainbow_lev(t))) return "rainbow_tutor";
  if (at(config::universal_lev(t))) return "universal_tutor";
  if (at(config::destroyer_lev(t))) return "destroyer_tutor";
  return nullptr;
}

LevelParams adventure_params(const config::TuningTable& t, int level, bool first_of_new_game, double time,
                             int carried_bombs, int webs) {
  namespace adv = config::adventure;
  const StageLevel s = stage_of(level);
  LevelParams p;
  p.mode = Mode::adventure;
  // `stage_of` has clamped the level, so converting back gives 1 to 64 even when `level` lay
  // outside.
  p.level = overall_level(s);
  p.tick = tick(t, level);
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
  // The endless bar has no drain and starts each level empty.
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
