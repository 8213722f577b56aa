#include "platform/audiolib/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace quelt::audiolib {

namespace {

constexpr int kZeroCrossings = 10;  // on each side of the kernel's centre
constexpr int64_t kMaxPhases = 1024;

double blackman(double x) {  // x in -1..1
  return 0.42 + 0.5 * std::cos(std::numbers::pi * x) + 0.08 * std::cos(2 * std::numbers::pi * x);
}

double sinc(double x) {
  if (std::abs(x) < 1e-12) return 1.0;
  return std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

}  // namespace

std::vector<float> resample(const std::vector<float>& frames, int channels, int from, int to) {
  if (from == to || frames.empty() || channels <= 0) return frames;
  const int64_t in_frames = static_cast<int64_t>(frames.size()) / channels;
  const int64_t out_frames = in_frames * to / from;

  // The cutoff sits a little below the lower Nyquist frequency, in units of the input rate.
  const double cutoff = 0.95 * std::min(1.0, static_cast<double>(to) / from);
  const int half = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
  const int taps = 2 * half;

  // Output frame i sits at input position i * from / to: the fraction repeats with a period of
  // to / gcd, so one kernel per phase is computed once (rounded to kMaxPhases for odd rates).
  const int64_t period = to / std::gcd(from, to);
  const int64_t phases = std::min(period, kMaxPhases);
  std::vector<float> kernels(static_cast<size_t>(phases * taps));
  for (int64_t p = 0; p < phases; ++p) {
    const double frac = static_cast<double>(p) / static_cast<double>(phases);
    double sum = 0;
    float* k = &kernels[static_cast<size_t>(p * taps)];
    for (int t = 0; t < taps; ++t) {
      const double x = (t - half + 1) - frac;  // tap t is input frame base - half + 1 + t
      const double w = cutoff * sinc(cutoff * x) * blackman(x / (half + 1));
      k[t] = static_cast<float>(w);
      sum += w;
    }
    for (int t = 0; t < taps; ++t) k[t] = static_cast<float>(k[t] / sum);  // unity gain at DC
  }

  std::vector<float> out(static_cast<size_t>(out_frames * channels));
  for (int64_t i = 0; i < out_frames; ++i) {
    const int64_t num = i * from;
    const int64_t base = num / to;
    const int64_t phase = (num % to) * phases / to;
    const float* k = &kernels[static_cast<size_t>(phase * taps)];
    const int64_t first = base - half + 1;
    const int t_begin = static_cast<int>(std::max<int64_t>(0, -first));
    const int t_end = static_cast<int>(std::min<int64_t>(taps, in_frames - first));
    const float* in = frames.data() + (first + t_begin) * channels;
    for (int c = 0; c < channels; ++c) {
      float acc = 0;
      const float* x = in + c;
      for (int t = t_begin; t < t_end; ++t, x += channels) acc += k[t] * *x;
      out[static_cast<size_t>(i * channels + c)] = acc;
    }
  }
  return out;
}

}  // namespace quelt::audiolib
