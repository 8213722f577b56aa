#pragma once
// What the bot sees of a level in play, all of it on the screen: the board with its webs, the gun
// bug and whether the gun stands ready on its line, the next bug in its slot, the pump's gauge,
// and whether the Gun phase is on. The bot reads nothing else, so it can play the model in the
// simulator and the game itself from its picture alike.

#include "game/rules/board.h"
#include "game/rules/level_play.h"

namespace quelt::bot {

struct Sight {
  bool aiming = false;  // the Gun phase: the player may shoot
  bool endless = false;
  game::Board board;
  int current = 0;  // the gun bug
  int next = 0;     // the bug in the slot, when it shows
  bool next_shows = false;
  bool gun_hidden = false;  // the next bug is still flying into the gun
  bool ready = false;       // the gun stands on its target's firing position
  game::Aim target{};
  bool pumping = false;  // the strong bug's gauge is filling
  int pump_frames = 0;   // frames held since the press
};

Sight sight_of(const game::LevelPlay& play);

}  // namespace quelt::bot
