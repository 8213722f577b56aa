#pragma once
// How an adventure ends: the game-over panel over the last board, and the victory screen after
// the sixty-fourth level. Each has an OK button back to the main menu.

#include "game/view/effects.h"
#include "shell/shell.h"

namespace quelt::game {

// Each draws itself; true when OK was clicked. The victory keeps `effects` raining confetti.
bool game_over_panel(shell::Shell& shell, long score);
bool victory_screen(shell::Shell& shell, long score, Effects& effects);

}  // namespace quelt::game
