#pragma once
// The logic game's clip, as the root makes it on its frame "logic_game".

#include <memory>

#include "shell/shell.h"

namespace quelt::logic {

std::unique_ptr<shell::GameClip> make_logic_game(shell::Shell& shell);

}  // namespace quelt::logic
