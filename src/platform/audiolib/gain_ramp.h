#pragma once
// A level that glides to its target over a few milliseconds instead of jumping: a jump in
// level (a stop, a pause, a new volume) is heard as a click.

#include <algorithm>

namespace quelt::audiolib {

struct GainRamp {
  float gain = 0;

  // The gain for the next frame, at most `step` nearer the target.
  float next(float target, float step) {
    gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
    return gain;
  }
};

}  // namespace quelt::audiolib
