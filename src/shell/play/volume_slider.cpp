/*
 * Converts both ways between a volume of 0 to 100 and a thumb's stage x, clamping to the track; a
 * result that is not finite counts as volume 0.
 */
#include "shell/play/volume_slider.h"

#include <algorithm>
#include <cmath>

#include "shell/rounding.h"

namespace quelt::play {

double slider_x(const movie::Value& volume, double left) {
  const double x = left + kSliderTravel * volume.number() / 100;
  return std::isfinite(x) ? std::clamp(x, left, left + kSliderTravel) : left;
}

int slider_volume(double x, double left) {
  const double v = shell::round_half_up((x - left) * 100 / kSliderTravel);
  return static_cast<int>(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 100.0));
}

}  // namespace quelt::play
