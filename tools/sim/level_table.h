#pragma once
// The simulator's run: every level of a range played many times by the bot, spread over threads,
// and one row of figures a level. Each game's seed comes from the run's seed, the level and the
// game's number alone, so the rows are the same on any number of threads.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/level_run.h"
#include "config/tuning_table.h"
#include "game/rules/level_params.h"

namespace quelt::sim {

struct RunSetup {
  game::Mode mode = game::Mode::adventure;
  int first = 1, last = 1;
  int games = 1;
  uint64_t seed = 1;
  bot::BotConfig bot;
  int threads = 1;
  int64_t limit_frames = 0;
};

// What a level's games came to. Counts are means a game over all its games; times are of the won
// games only and nothing when none was won.
struct LevelRow {
  int level = 0;
  std::string label;  // "3-2" in the adventure, "17" in the endless game
  int games = 0, wins = 0;
  std::optional<double> median_s, p90_s;
  double shots = 0, hints = 0, webs = 0, bombs = 0, combos = 0;
  std::array<double, bot::kSpecialKinds> specials{};
  // The adventure only: the bar at the winning shot, in seconds of drain it had left.
  std::optional<double> left_s;
  double win_rate() const { return games ? static_cast<double>(wins) / games : 0; }
};

// The level's rules as the game starts the level: a new game's first level with all its drawn
// bombs, every other level as opened from the map (or after the endless level before it), with
// the bar at its start, no bombs carried and no webs restored.
game::LevelParams level_start(const config::TuningTable& table, game::Mode mode, int level);

// `progress(done, total)` is called on the calling thread now and then, and once at the end.
std::vector<LevelRow> run_levels(const RunSetup& setup, const config::TuningTable& table,
                                 const std::function<void(int64_t, int64_t)>& progress);

// One level's row from its games' outcomes (in game order).
LevelRow summarise(int level, game::Mode mode, const game::LevelParams& params,
                   const std::vector<bot::LevelOutcome>& games);

}  // namespace quelt::sim
