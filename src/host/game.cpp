#include "host/game.h"

#include "shell/root.h"

namespace quelt::host {

std::unique_ptr<movie::Movie> make_game_movie() { return shell::make_root(shell::GameClips{}); }

}  // namespace quelt::host
