#pragma once

// The building blocks every recipe is made of: oscillators, noise, filters, envelopes and the
// finishing pass that gives each sound clean edges and a common loudness.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace quelt::soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

using Wave = std::vector<float>;

std::size_t frames_for(double seconds, int rate = kRate);
// The time of frame `i` at kRate.
inline double seconds_of(std::size_t i) { return static_cast<double>(i) / kRate; }

// `seconds` of sound, each frame f(t) at its time t. The frames are made in order, so f may
// carry oscillators, filters and noise along from one to the next.
Wave render(double seconds, const std::function<double(double)>& f);

// Our own generator, so a recipe sounds the same on every standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint64_t next();
  double uniform();  // [0, 1)
  double bipolar();  // [-1, 1)

 private:
  std::uint64_t state_;
};

// A phase accumulator: sweeps stay continuous when the frequency changes from sample to sample.
class Phasor {
 public:
  explicit Phasor(int rate = kRate) : rate_(rate) {}
  double step(double hz);  // returns the phase in turns [0, 1) before advancing
  double sine(double hz);
  double triangle(double hz);
  // A band-limited saw of a few harmonics: bright without aliasing fizz.
  double soft_saw(double hz, int harmonics);

 private:
  int rate_;
  double phase_ = 0.0;
};

// Robert Bristow-Johnson's biquads; the coefficients may be reset every sample for sweeps.
class Biquad {
 public:
  void lowpass(double hz, double q, int rate = kRate);
  void highpass(double hz, double q, int rate = kRate);
  void bandpass(double hz, double q, int rate = kRate);
  double process(double x);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A smooth (raised-cosine) rise over `attack` seconds, then an exponential fall with the given
// time constant.
double env_hit(double t, double attack, double decay);
// Raised-cosine ramp from 0 to 1 over [start, start + length].
double ramp(double t, double start, double length);
double midi_hz(double note);

// Fades the last `seconds` of `w` to zero, so a part mixed into a longer sound never ends on a
// step.
void fade_out(Wave& w, double seconds);

// Adds `src` into `dst` at `offset` seconds, scaled by `gain`, growing `dst` as needed.
void mix_into(Wave& dst, const Wave& src, double offset, double gain = 1.0);

// A small room: four combs and two all-passes. Fades the dry sound's very end, then adds a tail
// of `tail` seconds.
void add_room(Wave& w, double mix, double size, double tail);

struct Level {
  double peak;      // linear
  double loudness;  // RMS of the loudest 100 ms, low octaves weighed down, linear
};
Level measure(const Wave& w);

// Replaces NaN and infinities by silence, removes DC, fades both edges, leads in with a moment of
// silence, then scales the sound to `loudness_db` (RMS of its loudest 100 ms) unless that would
// push its peak over `peak_db`.
void finish(Wave& w, double loudness_db, double peak_db);

}  // namespace quelt::soundgen
