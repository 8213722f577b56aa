#pragma once
// The game window's presenter: the scene renderer over the window's SDL renderer.

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "platform/window/presenter.h"

namespace quelt::render {

// The texture budget of a window whose stage is shown on an output of that size.
size_t window_cache_bytes(int output_w, int output_h);

// Its textures take the budget of a full-screen window on this desktop.
std::unique_ptr<window::Presenter> make_window_presenter(SDL_Renderer* renderer);

}  // namespace quelt::render
