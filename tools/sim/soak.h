#pragma once
// The long run: the bots play whole games, level after level as the game chains them (the score,
// the gun's bugs and the bombs carry over; the adventure starts again after a loss or its last
// level), and every frame the model is checked against what the rules allow. Meant for the
// sanitizer build, where any fault of memory or arithmetic on the way stops the run.

#include <cstdint>
#include <ostream>
#include <string>

#include "game/rules/level_params.h"

namespace quelt::sim {

struct SoakReport {
  int64_t frames = 0;
  int64_t levels_won = 0, games_lost = 0, games_won = 0, shots = 0;
  int top_level = 0;
  std::string fault;  // the first broken rule, with its frame; empty when none
};

// Plays `frames` frames of `mode`, the bots taking turns game by game.
SoakReport soak(game::Mode mode, int64_t frames, uint64_t seed);

}  // namespace quelt::sim
