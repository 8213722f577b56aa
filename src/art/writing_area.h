#pragma once
// Where words may stand on a picture that carries them: a panel's glass inside its rim, a
// banner's ribbon without its folded tails, a side panel of the board games inside its edge.
// Screens place their texts by their own numbers; this is how far those may go.

#include <optional>

#include "platform/movie/scene.h"

namespace quelt::art {

// Nothing for a picture that carries no words.
std::optional<movie::Rect> writing_area(const movie::Sprite& s);

// The same within a w x h picture of its kind, from its top left corner.
movie::Rect panel_glass(double w, double h);
movie::Rect banner_ribbon(double w, double h);

}  // namespace quelt::art
