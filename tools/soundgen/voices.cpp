/*
 * Renders the basic sounds the effects are mixed from, each as a new wave of the requested length.
 * All five work sample by sample in time order, because the oscillators, filters and noise
 * generators carry their state from one sample to the next. Four end with a short fade so that a
 * tail cut off by the length doesn't click; lead() closes with its own release instead. The noise
 * voices take a seed, so the same arguments give the same samples.
 */
#include "soundgen/voices.h"

#include <algorithm>
#include <cmath>

namespace quelt::soundgen {

Wave bell(double hz, double seconds, double decay, double brightness, double ratio) {
  Wave w(frames_for(seconds));
  Phasor carrier, modulator;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The modulation dies in about a third of the tone's decay time: with a decay of 0.12 s its
    // time constant is 0.042 s, so a bright strike turns into a nearly pure tone.
    const double index = brightness * std::exp(-t / (decay * 0.35));
    const double m = modulator.sine(hz * ratio);
    const double s = std::sin(kTau * carrier.step(hz) + index * m);
    w[i] = static_cast<float>(s * env_hit(t, 0.002, decay));
  }
  fade_out(w, 0.01);
  return w;
}

Wave thump(double from, double to, double sweep, double decay, double seconds) {
  Wave w(frames_for(seconds));
  Phasor phasor;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double k = std::min(1.0, t / sweep);
    // Equal times give equal pitch ratios, as the ear expects: from 600 to 170 Hz the halfway
    // point is about 319 Hz, not 385. Both frequencies must be above zero. After the sweep the
    // pitch stays at `to`.
    const double hz = from * std::pow(to / from, k);
    w[i] = static_cast<float>(phasor.sine(hz) * env_hit(t, 0.003, decay));
  }
  fade_out(w, 0.01);
  return w;
}

Wave lead(double hz, double seconds, double attack, double release, int harmonics) {
  Wave w(frames_for(seconds));
  Phasor phasor, lfo;
  Biquad soften;
  // The cutoff follows the note at five times its pitch, so high and low notes keep a similar
  // colour.
  soften.lowpass(hz * 5.0, 0.7);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The depth of 0.4% is about 7 cents either way.
    const double vibrato = 1.0 + 0.004 * ramp(t, 0.15, 0.2) * lfo.sine(5.5);
    const double env = ramp(t, 0.0, attack) * (1.0 - ramp(t, seconds - release, release));
    w[i] = static_cast<float>(soften.process(phasor.soft_saw(hz * vibrato, harmonics)) * env);
  }
  return w;
}

Wave noise_sweep(double from, double to, double q, double seconds, double attack, double decay,
                 std::uint64_t seed) {
  Wave w(frames_for(seconds));
  Rng rng(seed);
  Biquad band;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    band.bandpass(from * std::pow(to / from, t / seconds), q);
    w[i] = static_cast<float>(band.process(rng.bipolar()) * env_hit(t, attack, decay));
  }
  fade_out(w, 0.01);
  return w;
}

Wave crackle(double density, double centre, double seconds, std::uint64_t seed) {
  Wave w(frames_for(seconds));
  Rng rng(seed);
  Biquad band;
  band.bandpass(centre, 1.5);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The chance per sample is scaled by the rate, so the number of clicks doesn't depend on it: a
    // density of 2600 over 0.4 s gives about 300.
    const double chance = density / kRate * std::exp(-t / (seconds * 0.3));
    const double impulse = rng.uniform() < chance ? rng.bipolar() * 8.0 : 0.0;
    w[i] = static_cast<float>(band.process(impulse));
  }
  fade_out(w, 0.02);
  return w;
}

}  // namespace quelt::soundgen
