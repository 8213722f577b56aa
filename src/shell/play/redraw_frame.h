#pragma once
// A frame whose widgets change what it shows: they act first, and the frame is then drawn again
// as their actions left it, so the player never sees a state one frame late.

#include <functional>

#include "platform/movie/scene.h"
#include "platform/movie/ui.h"

namespace quelt::play {

// Runs `act` with the widgets live; when it returns true, what it added to the scene is thrown
// away and `redraw` runs as a redraw, in which the widgets are only drawn.
void act_then_redraw(movie::Ui& ui, movie::Scene& scene, const std::function<bool()>& act,
                     const std::function<void()>& redraw);

}  // namespace quelt::play
