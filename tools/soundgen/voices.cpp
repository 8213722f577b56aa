/*
 * Synthesises short sounds by handing `render` a function that computes one frame at time t.
 * Oscillators, filters and random generators sit outside that function and carry their state from
 * frame to frame, so the result depends on frames being computed in order. The lead closes with
 * its own release ramp; the others finish with `fade_out`, because their decay may not have
 * reached silence at the cut.
 */
#include "soundgen/voices.h"

#include <algorithm>
#include <cmath>

namespace quelt::soundgen {

Wave bell(double hz, double seconds, double decay, double brightness, double ratio) {
  Phasor carrier, modulator;
  Wave w = render(seconds, [&](double t) {
    const double index = brightness * std::exp(-t / (decay * 0.35));
    const double m = modulator.sine(hz * ratio);
    const double s = std::sin(kTau * carrier.step(hz) + index * m);
    return s * env_hit(t, 0.002, decay);
  });
  fade_out(w, 0.01);
  return w;
}

Wave thump(double from, double to, double sweep, double decay, double seconds) {
  Phasor phasor;
  Wave w = render(seconds, [&](double t) {
    // Past the sweep k stays 1 and the pitch holds at `to`. From 200 to 50 Hz, half-way gives 200
    // * 0.25^0.5 = 100 Hz.
    const double k = std::min(1.0, t / sweep);
    const double hz = from * std::pow(to / from, k);
    return phasor.sine(hz) * env_hit(t, 0.003, decay);
  });
  fade_out(w, 0.01);
  return w;
}

Wave lead(double hz, double seconds, double attack, double release, int harmonics) {
  Phasor phasor, lfo;
  Biquad soften;
  soften.lowpass(hz * 5.0, 0.7);
  return render(seconds, [&](double t) {
    const double vibrato = 1.0 + 0.004 * ramp(t, 0.15, 0.2) * lfo.sine(5.5);
    const double env = ramp(t, 0.0, attack) * (1.0 - ramp(t, seconds - release, release));
    return soften.process(phasor.soft_saw(hz * vibrato, harmonics)) * env;
  });
}

Wave noise_sweep(double from, double to, double q, double seconds, double attack, double decay, std::uint64_t seed) {
  Rng rng(seed);
  Biquad band;
  Wave w = render(seconds, [&](double t) {
    band.bandpass(from * std::pow(to / from, t / seconds), q);
    return band.process(rng.bipolar()) * env_hit(t, attack, decay);
  });
  fade_out(w, 0.01);
  return w;
}

Wave crackle(double density, double centre, double seconds, std::uint64_t seed) {
  Rng rng(seed);
  Biquad band;
  band.bandpass(centre, 1.5);
  Wave w = render(seconds, [&](double t) {
    // Density counts clicks a second at the start, so dividing by the frame rate gives one frame's
    // chance.
    const double chance = density / kRate * std::exp(-t / (seconds * 0.3));
    const double impulse = rng.uniform() < chance ? rng.bipolar() * 8.0 : 0.0;
    return band.process(impulse);
  });
  fade_out(w, 0.02);
  return w;
}

}  // namespace quelt::soundgen
