/*
 * Turns a question about a level or a cue into a key name and looks that key up in the tuning
 * table it is handed. Adventure keys carry stage and level as they are, while endless levels are
 * first folded onto a repeating row by row_of. Lookups without a fixed fallback pass the empty
 * optional on to the caller. Nothing is cached, so the row count is read again from the table at
 * each endless bomb, web or background lookup.
 */
#include "config/catalogue.h"

#include <cmath>

#include "platform/movie/value.h"

namespace quelt::config {

std::optional<double> rainbow_lev(const TuningTable& t) { return t.number("rainbow_lev"); }
std::optional<double> universal_lev(const TuningTable& t) { return t.number("universal_lev"); }
std::optional<double> destroyer_lev(const TuningTable& t) { return t.number("destroyer_lev"); }
std::optional<double> base_web(const TuningTable& t) { return t.number("base_web"); }

namespace adventure {

// Stage 3, level 5 with the prefix "level_bombs_" gives "level_bombs_3_5"; the prefix brings its
// own trailing underscore.
std::string level_key(std::string_view prefix, int stage, int level_in_stage) {
  return std::string(prefix) + std::to_string(stage) + "_" + std::to_string(level_in_stage);
}

std::optional<double> start_level(const TuningTable& t) { return t.number("start_level"); }

std::optional<double> level_fon(const TuningTable& t, int stage, int level_in_stage) {
  return t.number(level_key("level_fon_", stage, level_in_stage));
}

std::optional<std::vector<double>> level_prob(const TuningTable& t, int stage, int level_in_stage) {
  return t.numbers(level_key("level_prob_", stage, level_in_stage));
}

std::optional<double> level_bombs(const TuningTable& t, int stage, int level_in_stage) {
  return t.number(level_key("level_bombs_", stage, level_in_stage));
}

std::optional<double> level_web(const TuningTable& t, int stage, int level_in_stage) {
  return t.number(level_key("level_web_", stage, level_in_stage));
}

double level_tick(const TuningTable& t, int stage, int level_in_stage) {
  return t.number_or(level_key("level_tick_", stage, level_in_stage), kDefaultTick);
}

}  // namespace adventure

namespace endless {

namespace {
std::string row_key(std::string_view prefix, int row) { return std::string(prefix) + std::to_string(row); }
}  // namespace

double start_level(const TuningTable& t) { return t.number_or("start_level", kDefaultStartLevel); }

int levels_count(const TuningTable& t) {
  std::optional<double> n = t.number("levels_count");
  // The result is at least 1 because row_of divides by it. A NaN is turned away too, as it differs
  // from its own truncation.
  if (!n || *n < 1 || *n != std::trunc(*n)) return kDefaultLevelsCount;
  return movie::integer_part(*n);
}

int row_of(int level, int rows) {
  // The subtraction is done in 64 bits so that the lowest int cannot overflow. The remainder takes
  // the sign of the level, hence the correction: level 0 of 80 rows gives -1, then 79, and so row
  // 80.
  long long r = (static_cast<long long>(level) - 1) % rows;
  if (r < 0) r += rows;
  return static_cast<int>(r) + 1;
}

std::optional<std::vector<double>> level_prob(const TuningTable& t, int level) {
  return t.numbers(row_key("level_prob_", row_of(level, kProbRows)));
}

std::optional<double> level_bombs(const TuningTable& t, int level) {
  return t.number(row_key("level_bombs_", row_of(level, levels_count(t))));
}

std::optional<double> level_web(const TuningTable& t, int level) {
  return t.number(row_key("level_web_", row_of(level, levels_count(t))));
}

double level_fon(const TuningTable& t, int level) {
  // The fallback is counted from the level itself, not from its row: with 3 rows, level 10 looks
  // up row 1 and, finding no key, gets 3.
  return t.number_or(row_key("level_fon_", row_of(level, levels_count(t))), row_of(level, 7));
}

}  // namespace endless

namespace volume {

std::optional<double> cue_volume(const TuningTable& t, std::string_view cue) {
  return t.number(std::string(cue) + "_vol");
}

}  // namespace volume

}  // namespace quelt::config
