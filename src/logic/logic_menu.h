#pragma once
// What the logic game's pause menu holds: its main page, its help and the settings page laid out
// on its panel.

#include "shell/play/pause_menu.h"

namespace quelt::logic {

// The main page's buttons of the game's own.
enum class MenuAction { restart, save_and_exit };

play::PauseMenuDef logic_pause_menu();

}  // namespace quelt::logic
