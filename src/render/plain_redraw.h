#pragma once
// A scene drawn plainly: the whole output cleared and every item made anew and blended in its
// turn, with nothing kept, skipped or copied without blending. What the scene renderer draws,
// with its kept pictures and short cuts, must come out as this does.

#include <SDL.h>

#include "platform/movie/scene.h"

namespace quelt::render {

void plain_redraw(SDL_Renderer* renderer, const movie::Scene& scene);

}  // namespace quelt::render
