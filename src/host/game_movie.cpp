/*
 * Builds the root movie from the makers of the three games and of the lessons, and hands the set
 * over to the shell's root.
 */
#include "host/game_movie.h"

#include "game/games.h"
#include "logic/logic_game.h"
#include "shell/lesson/make_lesson.h"
#include "shell/root.h"

namespace quelt::host {

std::unique_ptr<movie::Movie> make_game_movie() {
  shell::GameClips clips;
  clips.logic = logic::make_logic_game;
  clips.adventure = game::make_adventure;
  clips.endless = game::make_endless;
  clips.lessons = lesson::make_lesson;
  return shell::make_root(std::move(clips));
}

}  // namespace quelt::host
