#pragma once
// How long a player looks at the board before each shot: a lognormal time with a given mean and
// standard deviation in seconds. A person's reaction times are skewed that way — never below
// zero, now and then a long pause — and the lognormal keeps both numbers as the designer wrote
// them. A deviation of 0 is a fixed time; a mean of 0 is no thinking at all.

#include <optional>
#include <string>
#include <string_view>

#include "platform/movie/random.h"

namespace quelt::bot {

struct ThinkTime {
  double mean = 0;  // seconds
  double sd = 0;    // seconds

  // "MEAN:SD" (or "MEAN" alone, a fixed time), both finite and not negative, at most an hour.
  static std::optional<ThinkTime> parse(std::string_view text);
  std::string text() const;

  // One thinking time, in frames of 25 a second.
  int draw_frames(movie::RandomSource& random) const;
};

}  // namespace quelt::bot
