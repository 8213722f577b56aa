#pragma once
// The movie this program plays: the shell's root with the three games' clips.

#include <memory>

#include "platform/movie/movie.h"

namespace quelt::host {

std::unique_ptr<movie::Movie> make_game_movie();

}  // namespace quelt::host
