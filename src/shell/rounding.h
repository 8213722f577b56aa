#pragma once
// The scripting language's rounding: to the nearest integer, halves up (Math.round).

#include <cmath>

namespace quelt::shell {

inline double round_half_up(double x) { return std::floor(x + 0.5); }

}  // namespace quelt::shell
