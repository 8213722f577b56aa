#pragma once
// One level played by a bot from its start, as the game starts it, to its win, its loss or a
// frame limit (the endless game cannot be lost), and what happened on the way.

#include <array>
#include <cstdint>
#include <functional>

#include "bot/bot.h"
#include "game/rules/level_params.h"

namespace quelt::bot {

// The special bugs the slot can draw, in the banner's order: strong, rainbow, universal,
// destroying.
inline constexpr int kSpecialKinds = 4;

struct LevelOutcome {
  bool won = false;
  bool lost = false;   // the bar ran out
  int64_t frames = 0;  // from the level start to its win (the fly-off's start), loss or limit
  int shots = 0;
  int hints = 0;                              // hints shown (each one took its price from the bar)
  int webs = 0;                               // webs fallen
  int bombs = 0;                              // bombs set off
  int combos = 0;                             // combo banners (two or more clearing steps after one shot)
  std::array<int, kSpecialKinds> specials{};  // special bugs drawn into the slot, by kind
  double bar_at_last_shot = 0;                // the bar when the winning shot was fired
};

// Called after every tick, for whoever wants to watch the frames go by (a checksum, a soak).
using FrameWatch = std::function<void(const game::LevelPlay&)>;

// Plays `params` with a fresh game (score 0, the gun's bugs drawn) on `seed`: the model's draws
// and the bot's are separate sources seeded from it.
LevelOutcome play_level(const game::LevelParams& params, const BotConfig& config, uint64_t seed, int64_t max_frames,
                        const FrameWatch& watch = {});

// The model's seed and the bot's for a game; `stream` tells games of one run apart.
uint64_t mix_seed(uint64_t seed, uint64_t stream);

}  // namespace quelt::bot
