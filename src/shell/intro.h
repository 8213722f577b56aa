#pragma once
// The intro's pictures: three logo animations over the stage-filling intro background, on the
// root's frames 90 to 270 (the first logo up to frame 159, the second up to 249, the third on).

#include "platform/movie/movie.h"

namespace quelt::shell {

inline constexpr int kIntroFirstFrame = 90;
inline constexpr int kIntroLastFrame = 270;

void draw_intro(movie::MovieRuntime& rt, int frame);

}  // namespace quelt::shell
