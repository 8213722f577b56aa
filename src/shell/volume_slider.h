#pragma once
// The option screen's volume sliders: the thumb travels from x = 385 to x = 520 for 0 to 100.

#include "platform/movie/value.h"

namespace quelt::shell {

inline constexpr double kSliderLeft = 385;
inline constexpr double kSliderTravel = 135;

// Where the thumb of a volume stands; a volume that is not a number puts it at 0.
double slider_x(const movie::Value& volume);

// The volume of a thumb released at x, rounded halves up, 0 to 100.
int slider_volume(double x);

}  // namespace quelt::shell
