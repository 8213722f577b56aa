/*
 * Turns the stored values into numbers a game can open with, through one shared clamp, and builds
 * the commands that send the same values back; the checkpoint resets the bar and the score and
 * sends no webs or bombs.
 */
#include "game/progress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/rules/levels.h"

namespace quelt::game {

namespace {

// The whole part of a stored value within [lo, hi]; `unread` when it is no number at all.
double whole_within(const movie::Value& v, double lo, double hi, double unread) {
  const double n = v.number();
  // NaN has to be caught before the clamp, which would hand it on to an undefined cast to int.
  // Clamping before that cast also holds infinities and huge values: a level of 70.9 becomes 70,
  // then 64.
  if (std::isnan(n)) return unread;
  return std::clamp(std::trunc(n), lo, hi);
}

}  // namespace

Opening read_opening(const SavedValues& saved) {
  Opening o;
  o.level = static_cast<int>(whole_within(saved.level, 1, kLastLevel, 1));
  o.time = whole_within(saved.time, 1, kBarFull, kHalfBar);
  o.score = static_cast<int>(whole_within(saved.score, 0, kMaxScore, 0));
  o.bombs = static_cast<int>(whole_within(saved.bombs, 0, kMaxCarriedBombs, 0));
  o.webs = static_cast<int>(whole_within(saved.webs, 0, kMaxSavedWebs, 0));
  return o;
}

std::vector<movie::Command> stage_checkpoint(int level) {
  return {{"setLevel", std::to_string(level)}, {"setTime", "96"}, {"setGameScore", "0"}};
}

std::vector<movie::Command> save_commands(int level, double time, int webs, int bombs, long score) {
  return {{"setLevel", std::to_string(level)},
          {"setTime", movie::format_number(time)},
          {"setCages", std::to_string(webs)},
          {"setBombs", std::to_string(bombs)},
          {"setGameScore", std::to_string(score)}};
}

}  // namespace quelt::game
