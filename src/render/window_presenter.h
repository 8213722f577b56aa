#pragma once
// The game window's presenter: the scene renderer over the window's SDL renderer.

#include <SDL.h>

#include <memory>

#include "platform/window/presenter.h"

namespace quelt::render {

// Its textures take room for about two stage-sized pictures at full screen on this desktop.
std::unique_ptr<window::Presenter> make_window_presenter(SDL_Renderer* renderer);

}  // namespace quelt::render
