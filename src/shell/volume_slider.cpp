/*
 * Converts linearly between volume and thumb position: volume 50 stands at x = 452.5 and reads
 * back as 50.
 */
#include "shell/volume_slider.h"

#include <algorithm>
#include <cmath>

#include "shell/rounding.h"

namespace quelt::shell {

double slider_x(const movie::Value& volume) {
  const double x = kSliderLeft + kSliderTravel * volume.number() / 100;
  return std::isfinite(x) ? std::clamp(x, kSliderLeft, kSliderLeft + kSliderTravel) : kSliderLeft;
}

int slider_volume(double x) {
  const double v = round_half_up((x - kSliderLeft) * 100 / kSliderTravel);
  // NaN would pass through the clamp, and casting it to int is undefined.
  return static_cast<int>(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 100.0));
}

}  // namespace quelt::shell
