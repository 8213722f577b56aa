#include "bot/think_time.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/movie/frame_rate.h"

namespace quelt::bot {

namespace {
constexpr double kMaxSeconds = 3600;

std::optional<double> seconds(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (!std::isfinite(v) || v < 0 || v > kMaxSeconds) return std::nullopt;
  return v;
}

// A uniform number in (0, 1) from the model's kind of draws, so that a seed gives the same times
// with every standard library.
double open_uniform(movie::RandomSource& random) {
  constexpr int kSteps = 1 << 30;
  return (random.draw(kSteps) + 0.5) / kSteps;
}
}  // namespace

std::optional<ThinkTime> ThinkTime::parse(std::string_view text) {
  const size_t colon = text.find(':');
  const std::optional<double> mean = seconds(text.substr(0, colon));
  const std::optional<double> sd = colon == std::string_view::npos ? 0.0 : seconds(text.substr(colon + 1));
  if (!mean || !sd) return std::nullopt;
  return ThinkTime{*mean, *sd};
}

std::string ThinkTime::text() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g:%g", mean, sd);
  return buf;
}

int ThinkTime::draw_frames(movie::RandomSource& random) const {
  if (mean <= 0) return 0;
  double t = mean;
  if (sd > 0) {
    // Box-Muller for a standard normal, then the lognormal with this mean and deviation.
    const double z = std::sqrt(-2 * std::log(open_uniform(random))) * std::cos(2 * M_PI * open_uniform(random));
    const double s2 = std::log(1 + (sd * sd) / (mean * mean));
    t = std::exp(std::log(mean) - s2 / 2 + std::sqrt(s2) * z);
  }
  return static_cast<int>(std::lround(std::min(t, kMaxSeconds) * movie::kFramesPerSecond));
}

}  // namespace quelt::bot
