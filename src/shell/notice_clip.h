#pragma once
// What a game frame shows while its game is not in the program yet: a plain notice and the way
// back to the main menu.

#include <memory>

#include "shell/shell.h"

namespace quelt::shell {

std::unique_ptr<GameClip> make_notice_clip();

}  // namespace quelt::shell
