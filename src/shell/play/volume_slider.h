#pragma once
// The volume sliders of the settings pages: the thumb travels 135 units from `left` for 0 to 100;
// on the options screen from x = 385 to x = 520.

#include "platform/movie/value.h"

namespace quelt::play {

inline constexpr double kSliderLeft = 385;
inline constexpr double kSliderTravel = 135;

// Where the thumb of a volume stands; a volume that is not a number puts it at 0.
double slider_x(const movie::Value& volume, double left = kSliderLeft);

// The volume of a thumb released at x, rounded halves up, 0 to 100.
int slider_volume(double x, double left = kSliderLeft);

}  // namespace quelt::play
