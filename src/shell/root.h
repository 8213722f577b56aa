#pragma once
// The root of the movie: boot, intro, the main frame with its menu, and the three game frames.

#include <functional>
#include <memory>

#include "platform/movie/movie.h"
#include "shell/shell.h"

namespace quelt::shell {

// How the root makes each game's clip on entry to its frame; a missing maker shows a notice.
// `lessons` makes the lessons the games show (Shell::make_lesson); without it there are none.
struct GameClips {
  std::function<std::unique_ptr<GameClip>(Shell&)> logic;
  std::function<std::unique_ptr<GameClip>(Shell&)> adventure;
  std::function<std::unique_ptr<GameClip>(Shell&)> endless;
  std::function<std::unique_ptr<play::Lesson>(std::string_view, Shell&, const board::LiveRulesMaker&)> lessons;
};

std::unique_ptr<movie::Movie> make_root(GameClips clips);

}  // namespace quelt::shell
