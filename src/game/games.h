#pragma once
// The clips of the adventure and the endless game, made by the root on entry to their frames.

#include <memory>

#include "shell/shell.h"

namespace quelt::game {

std::unique_ptr<shell::GameClip> make_adventure(shell::Shell& shell);
std::unique_ptr<shell::GameClip> make_endless(shell::Shell& shell);

}  // namespace quelt::game
