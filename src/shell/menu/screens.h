#pragma once
// The seven screens of the menu clip.

#include <memory>

#include "shell/menu/menu.h"

namespace quelt::shell {

std::unique_ptr<Screen> make_main_menu();
std::unique_ptr<Screen> make_game_type_screen();
std::unique_ptr<Screen> make_player_list_screen();
std::unique_ptr<Screen> make_new_player_screen();
std::unique_ptr<Screen> make_new_or_continue_screen();
std::unique_ptr<Screen> make_options_screen();
std::unique_ptr<Screen> make_high_score_screen();

}  // namespace quelt::shell
