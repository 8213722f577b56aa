#pragma once
// quelt-sim's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "game/rules/level_params.h"

namespace quelt::sim {

enum class Format { table, csv, json };

struct SimOptions {
  game::Mode mode = game::Mode::adventure;
  int first = 1, last = 64;  // the levels, both included
  int games = 200;
  uint64_t seed = 1;
  bot::BotConfig bot{bot::Strategy::greedy, {1.5, 0.8}};
  int threads = 0;             // 0: one a core
  double limit_seconds = 900;  // a game not won by then counts as not won (the endless game never ends)
  Format format = Format::table;
  std::string adventure_file, endless_file, plot_file;
  bool help = false;
};

extern const char* const kUsage;

// The options, or the message that says what is wrong with them.
struct Parsed {
  std::optional<SimOptions> options;
  std::string error;
};
Parsed parse_options(const std::vector<std::string>& args);

}  // namespace quelt::sim
