/*
 * Picks the pictures, bar colours, music and bug lessons that go with a level number. Backgrounds
 * come from the tuning table when it holds a usable picture number, and otherwise from a rule
 * worked out here, so a gap or a bad value there still gives a picture.
 */
#include "game/level_scenery.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/catalogue.h"
#include "game/rules/levels.h"

namespace quelt::game {

namespace {

// Bar colours by stage (rows 1 to 4, then 5 for every later stage) and level in stage.
constexpr int kBarColours[5][7] = {
    {1, 2, 3, 1, 0, 0, 0}, {4, 1, 2, 3, 4, 0, 0}, {5, 1, 2, 3, 4, 5, 0}, {6, 1, 2, 3, 4, 5, 6}, {7, 1, 2, 3, 4, 5, 6},
};

constexpr int kPictures = 7;

// A picture number from a tuning text, or nothing when it is not one of the seven pictures.
std::optional<int> picture(std::optional<double> v) {
  // Fractions such as 2.5 are refused, as is NaN, which differs even from itself.
  if (!v || *v < 1 || *v > kPictures || *v != std::trunc(*v)) return std::nullopt;
  return static_cast<int>(*v);
}

std::string music_number(long long n) { return "Music_" + std::to_string(n) + ".mo3"; }

}  // namespace

int bar_colour(int level) {
  const StageLevel s = stage_of(level);
  // Stage 6, level 3 uses the fifth row and its third entry, colour 2. The zeros only pad the
  // shorter stages.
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
  // The remainder keeps the track from 1 to 3: stage 2, level 3 gives 1 + 4 % 3, so Music_2.mo3.
  return music_number(1 + (s.stage + s.level_in_stage - 1) % 3);
}

// Alternates two tracks, where later levels go round three.
std::string endless_first_music(int level) { return music_number(1 + level % 2); }
std::string endless_music(int level) { return music_number(1 + level % 3); }

const char* bug_lesson_at(const config::TuningTable& t, int level) {
  const auto at = [level](std::optional<double> l) { return l && *l == level; };
  // The order settles a tie: if two lessons share a level, the earlier test wins.
  if (at(config::rainbow_lev(t))) return "rainbow_tutor";
  if (at(config::universal_lev(t))) return "universal_tutor";
  if (at(config::destroyer_lev(t))) return "destroyer_tutor";
  return nullptr;
}

}  // namespace quelt::game
