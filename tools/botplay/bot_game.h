#pragma once
// A bot playing the whole game, as quelt-headless runs it: from the first start (a new player
// typed in) through the menus into the adventure or the endless game, level after level with
// the lessons skipped, the map's play button and the start panel pressed, until the game is lost,
// won or has run its frames; then it is saved and left. The bot's hands and the buttons it
// presses come out as a quelt-headless script, which played again on the same seed is the same
// game.

#include <cstdint>
#include <string>

#include "bot/bot.h"
#include "game/rules/level_params.h"

namespace quelt::botplay {

struct BotGame {
  game::Mode mode = game::Mode::adventure;
  bot::BotConfig bot;
  uint64_t seed = 1;   // the game's (quelt-headless --seed) and, mixed, the bot's
  long frames = 3000;  // the frames of play, from the first level on; then the game is left
  int save_after = 0;  // the adventure: saved and continued on the map after this many won levels
  int level = 0;       // above 0: the game jumps to this level (the `level` fixture) once its first opens
};

// The script of the game, with `heading` as its first comment lines.
std::string play_bot_game(const BotGame& game, const std::string& heading);

}  // namespace quelt::botplay
