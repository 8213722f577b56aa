/*
 * Builds the root movie from the makers of the logic, adventure and endless games, setting no
 * lesson maker.
 */
#include "host/game.h"

#include "game/games.h"
#include "logic/logic_game.h"
#include "shell/root.h"

namespace quelt::host {

std::unique_ptr<movie::Movie> make_game_movie() {
  shell::GameClips clips;
  clips.logic = logic::make_logic_game;
  clips.adventure = game::make_adventure;
  clips.endless = game::make_endless;
  return shell::make_root(std::move(clips));
}

}  // namespace quelt::host
