#include "shell/cue_volume.h"

#include <cmath>

#include "shell/rounding.h"

namespace quelt::shell {

std::string volume_value(const movie::Value& volume, const movie::Value* cue_entry) {
  if (!cue_entry) return "NaN";
  // The cue's own volume counts by its integer part: a tuning entry of 99.9 is 99.
  const double cue = std::trunc(cue_entry->number());
  const double v = volume.number() * 64 * cue / 10000;
  return movie::format_number(std::isfinite(v) ? round_half_up(v) : NAN);
}

std::string volume_value(const movie::Value& volume) {
  const movie::Value full(100);
  return volume_value(volume, &full);
}

}  // namespace quelt::shell
