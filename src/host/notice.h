#pragma once
// The main window in its design state, which is what the player sees in notice mode: three lines
// that ask for a restart and the "Close" button, on a 198 x 141 client area.

#include "platform/movie/scene.h"

namespace quelt::host::notice {

inline constexpr int kClientWidth = 198;
inline constexpr int kClientHeight = 141;
inline constexpr movie::Rect kButton1{16, 104, 169, 25};

// The controls as they look with the pointer at (x, y) and the left button held or not.
movie::Scene scene(double x, double y, bool left_down);

}  // namespace quelt::host::notice
