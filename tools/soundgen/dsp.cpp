/*
 * Makes sounds as plain sample vectors and brings them to a common level. A recipe samples its
 * formula frame by frame through render, where phasors, filters and the generator supply the
 * values; mix_into then layers such waves and add_room gives them a tail. Phasors, biquads and
 * generators carry state from call to call, so each voice needs its own and frames must be made in
 * order. The finishing pass belongs last: it measures the whole wave to choose one gain, and each
 * run puts more silence in front.
 */
#include "soundgen/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quelt::soundgen {

// Negative times count as zero, so a negative offset in mix_into lands at the start. Rounds to the
// nearest frame: 0.1 s at 44100 gives 4410.
std::size_t frames_for(double seconds, int rate) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
}

Wave render(double seconds, const std::function<double(double)>& f) {
  Wave w(frames_for(seconds));
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(f(seconds_of(i)));
  return w;
}

Rng::Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

std::uint64_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
// never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

double Phasor::step(double hz) {
  const double p = phase_;
  phase_ += hz / rate_;
  // Wrapping every step keeps the phase small, so long sounds lose no precision.
  phase_ -= std::floor(phase_);
  return p;
}

double Phasor::sine(double hz) { return std::sin(kTau * step(hz)); }

double Phasor::triangle(double hz) {
  const double p = step(hz);
  return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

double Phasor::soft_saw(double hz, int harmonics) {
  const double p = step(hz);
  double s = 0.0;
  // Harmonics stop below 0.45 of the rate, short of the half where they would fold back. At 44100
  // that is 19845 Hz: a 5000 Hz tone gets three, since the fourth would be 20000.
  for (int h = 1; h <= harmonics && h * hz < rate_ * 0.45; ++h) {
    s += std::sin(kTau * p * h) / h;
  }
  return s * 0.6;
}

// Dividing by a0 here spares process() the division. The stored samples stay untouched, which lets
// a sweep change the cutoff without a break.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

namespace {
// Keeps the angle w strictly between 0 and pi, so its sine, and with it alpha, stays positive for
// any positive q.
double clamp_hz(double hz, int rate) { return std::clamp(hz, 10.0, rate * 0.45); }
}  // namespace

void Biquad::lowpass(double hz, double q, int rate) {
  const double w = kTau * clamp_hz(hz, rate) / rate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double hz, double q, int rate) {
  const double w = kTau * clamp_hz(hz, rate) / rate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double hz, double q, int rate) {
  const double w = kTau * clamp_hz(hz, rate) / rate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

double ramp(double t, double start, double length) {
  // These two exits also cover a zero length: the ramp becomes a step and the division below is
  // never reached.
  if (t <= start) return 0.0;
  if (t >= start + length) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * (t - start) / length);
}

double env_hit(double t, double attack, double decay) {
  if (t < 0) return 0.0;
  if (t < attack) return ramp(t, 0.0, attack);
  // Starts at 1, where the ramp ended, so the join has no step; after `decay` more seconds about
  // 0.37 is left.
  return std::exp(-(t - attack) / decay);
}

double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void fade_out(Wave& w, double seconds) {
  const std::size_t n = std::min(w.size(), frames_for(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the end: i = 0 is the last frame and is multiplied by exactly 0.
    w[w.size() - 1 - i] *= static_cast<float>(ramp(static_cast<double>(i), 0.0, static_cast<double>(n)));
  }
}

void mix_into(Wave& dst, const Wave& src, double offset, double gain) {
  const std::size_t at = frames_for(offset);
  // `src` must be a different wave from `dst`, because this resize would change the length the
  // loop reads.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) {
    dst[at + i] += static_cast<float>(src[i] * gain);
  }
}

namespace {

class Comb {
 public:
  Comb(std::size_t length, double feedback) : buf_(length, 0.0), feedback_(feedback) {}
  double process(double x) {
    const double y = buf_[pos_];
    // A low-pass inside the loop makes high tones die sooner than low ones. Its weights add up to
    // 1, so the loop gain never exceeds the feedback.
    damp_ = y * 0.7 + damp_ * 0.3;
    buf_[pos_] = x + damp_ * feedback_;
    pos_ = (pos_ + 1) % buf_.size();
    return y;
  }

 private:
  std::vector<double> buf_;
  double feedback_;
  double damp_ = 0.0;
  std::size_t pos_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t length) : buf_(length, 0.0) {}
  double process(double x) {
    const double b = buf_[pos_];
    const double y = -x + b;
    // Each trip through the buffer halves the echo: an input of 1 comes out as -1 at once, then 1,
    // 0.5, 0.25, one buffer length apart.
    buf_[pos_] = x + b * 0.5;
    pos_ = (pos_ + 1) % buf_.size();
    return y;
  }

 private:
  std::vector<double> buf_;
  std::size_t pos_ = 0;
};

}  // namespace

void add_room(Wave& w, double mix, double size, double tail) {
  fade_out(w, 0.01);
  const std::size_t dry_length = w.size();
  w.resize(dry_length + frames_for(tail), 0.0f);
  constexpr std::array<int, 4> comb_lengths{1116, 1188, 1277, 1356};
  std::vector<Comb> combs;
  combs.reserve(comb_lengths.size());
  for (int length : comb_lengths) {
    // The size scales the delays, cut to whole samples: 1116 at 0.8 gives 892. It must leave at
    // least one sample, as the buffer position wraps by its length.
    combs.emplace_back(static_cast<std::size_t>(length * size), 0.78);
  }
  Allpass a1(556), a2(441);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double x = i < dry_length ? w[i] : 0.0;
    double wet = 0.0;
    for (Comb& c : combs) wet += c.process(x);
    wet = a2.process(a1.process(wet * 0.25));
    w[i] = static_cast<float>(x + wet * mix);
  }
}

Level measure(const Wave& w) {
  Level level{0.0, 0.0};
  for (float s : w) level.peak = std::max(level.peak, static_cast<double>(std::fabs(s)));
  const std::size_t window = std::min(w.size(), frames_for(0.1));
  if (window == 0) return level;
  // The ear hears little of the lowest octaves: weigh them down, or a deep boom would be judged
  // as loud as a bright chime of the same energy and end up sounding meek.
  std::vector<double> heard(w.size());
  Biquad weight;
  weight.highpass(150.0, 0.5);
  for (std::size_t i = 0; i < w.size(); ++i) heard[i] = weight.process(w[i]);
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += heard[i] * heard[i];
  double best = sum;
  // Slides the window one frame at a time, adding the newest square and dropping the oldest,
  // instead of summing 4410 squares anew for each position.
  for (std::size_t i = window; i < w.size(); ++i) {
    sum += heard[i] * heard[i] - heard[i - window] * heard[i - window];
    best = std::max(best, sum);
  }
  level.loudness = std::sqrt(std::max(0.0, best) / window);
  return level;
}

void finish(Wave& w, double loudness_db, double peak_db) {
  // Must come before the DC blocker, whose feedback would carry a single NaN into every later
  // sample.
  for (float& s : w) {
    if (!std::isfinite(s)) s = 0.0f;
  }
  // DC blocker: synthesised thumps and sweeps leave an offset that would click at the edges.
  double x1 = 0.0, y1 = 0.0;
  for (float& s : w) {
    const double y = s - x1 + 0.9995 * y1;
    x1 = s;
    y1 = y;
    s = static_cast<float>(y);
  }
  // A quarter of the wave at most for each edge, so the two fades never overlap in a very short
  // sound.
  const std::size_t fade_in = std::min(w.size() / 4, frames_for(0.003));
  for (std::size_t i = 0; i < fade_in; ++i) {
    w[i] *= static_cast<float>(ramp(static_cast<double>(i), 0.0, static_cast<double>(fade_in)));
  }
  fade_out(w, std::min(0.02, static_cast<double>(w.size()) / 4 / kRate));
  // A few milliseconds of silence in front: the codec smears a sharp attack backwards in time,
  // and this gives the smear room to fade in from zero instead of starting on a step.
  w.insert(w.begin(), frames_for(0.005), 0.0f);
  const Level level = measure(w);
  // A silent wave keeps its lead-in but is not scaled, which would divide by zero.
  if (level.peak <= 0.0) return;
  const double by_loudness = std::pow(10.0, loudness_db / 20.0) / level.loudness;
  const double by_peak = std::pow(10.0, peak_db / 20.0) / level.peak;
  // The smaller gain wins. For -15 and -2.2 dB, a loudness of 0.1 asks for 1.78 but a peak of 0.8
  // allows only 0.97, so that sound ends up quieter than its target.
  const double gain = std::min(by_loudness, by_peak);
  for (float& s : w) s = static_cast<float>(s * gain);
}

}  // namespace quelt::soundgen
