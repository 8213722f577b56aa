#include "soundgen/variants.h"

#include <algorithm>
#include <cmath>

#include "soundgen/voices.h"

namespace quelt::soundgen {

namespace {

// A sine body with an inharmonic overtone and a click of noise on top; it sags a little in
// pitch as it dies, as wood does.
Wave knock() {
  constexpr double f0 = 500.0;
  Phasor a, b;
  Rng rng(81);
  Biquad click;
  click.bandpass(3200, 1.0);
  return render(0.2, [&](double t) {
    const double drop = 1.0 - 0.15 * std::min(1.0, t / 0.02);
    return a.sine(f0 * drop) * env_hit(t, 0.001, 0.035) + 0.4 * b.sine(f0 * 2.71 * drop) * env_hit(t, 0.001, 0.015) +
           0.6 * click.process(rng.bipolar()) * env_hit(t, 0.0005, 0.003);
  });
}

// Noise rung through two narrow resonances, like a hollow block, then a few small ticks
// thinning out behind it.
Wave tock() {
  Rng rng(82);
  Biquad low, high, tick;
  low.bandpass(760, 60.0);
  high.bandpass(1190, 45.0);
  tick.bandpass(4200, 2.0);
  const double ticks[] = {0.034, 0.052, 0.077, 0.101, 0.138};
  return render(0.24, [&](double t) {
    const double burst = rng.bipolar() * env_hit(t, 0.002, 0.012);
    double rattle = 0.0;
    for (int n = 0; n < 5; ++n) {
      const double since = t - ticks[n];
      if (since >= 0 && since < 0.002) rattle += rng.bipolar() * (1.0 - 0.17 * n);
    }
    return low.process(burst) + 0.7 * high.process(burst) + 0.04 * tick.process(rattle);
  });
}

// Two bright strikes 45 ms apart, the second a little softer, over a low squash: a shell
// bumping into the line and settling.
Wave clack() {
  Phasor carrier, modulator;
  Wave strike = render(0.12, [&](double t) {
    const double hz = 880.0 * (1.0 - 0.25 * std::min(1.0, t / 0.012));
    const double index = 4.0 * std::exp(-t / 0.012);
    const double s = std::sin(kTau * carrier.step(hz) + index * modulator.sine(hz * 1.41));
    return s * env_hit(t, 0.0008, 0.014);
  });
  fade_out(strike, 0.01);
  Wave w = thump(190, 105, 0.03, 0.016, 0.16);
  for (float& x : w) x *= 0.4f;
  mix_into(w, strike, 0.0, 1.0);
  mix_into(w, strike, 0.045, 0.8);
  return w;
}

// A soft thump, a papery burst of noise and a glint of a bell.
Wave glint_burst() {
  Wave w = thump(600.0, 170.0, 0.06, 0.07, 0.45);
  mix_into(w, noise_sweep(3600, 700, 1.1, 0.45, 0.001, 0.05, 11), 0.0, 0.9);
  mix_into(w, bell(midi_hz(83), 0.4, 0.12, 1.4, 2.0), 0.02, 0.35);
  add_room(w, 0.12, 0.7, 0.15);
  return w;
}

// Four bubbles, each a quick upward chirp a little higher than the last, over a soft puff of
// air that opens and closes.
Wave bubbles() {
  Rng rng(12);
  Biquad puff;
  Wave w = render(0.3, [&](double t) {
    puff.lowpass(500.0 + 2500.0 * std::exp(-t / 0.06), 0.7);
    return 0.5 * puff.process(rng.bipolar()) * env_hit(t, 0.012, 0.07);
  });
  const double starts[] = {0.0, 0.038, 0.081, 0.13};
  for (int n = 0; n < 4; ++n) {
    Phasor p;
    const double from = 420.0 * std::pow(1.25, n);
    Wave chirp = render(0.07, [&](double t) {
      const double hz = from * (1.0 + 2.2 * std::min(1.0, t / 0.025));
      return p.sine(hz) * env_hit(t, 0.002, 0.016);
    });
    fade_out(chirp, 0.01);
    mix_into(w, chirp, starts[n], 0.9 - 0.1 * n);
  }
  add_room(w, 0.08, 0.6, 0.1);
  return w;
}

// Glassy splinters falling away, two inharmonic rings, and a slow soft whump under them. Like its
// siblings' brightness, the splinters' stops short of the top octaves: up there a clear sounding
// again and again in a cascade hisses over the music.
Wave shatter() {
  Wave w = thump(220.0, 60.0, 0.1, 0.12, 0.5);
  for (float& x : w) x *= 0.35f;
  mix_into(w, crackle(1800, 3400, 0.4, 13), 0.0, 0.7);
  mix_into(w, bell(midi_hz(96), 0.35, 0.09, 0.6, 2.76), 0.0, 0.3);
  mix_into(w, bell(midi_hz(91), 0.35, 0.12, 0.5, 2.76), 0.045, 0.25);
  Biquad top, top_again;
  top.lowpass(5000, 0.7);
  top_again.lowpass(5000, 0.7);
  for (float& x : w) x = static_cast<float>(top_again.process(top.process(x)));
  add_room(w, 0.25, 0.9, 0.3);
  return w;
}

}  // namespace

Wave bugs_hit(int k) { return k == 1 ? knock() : k == 2 ? tock() : clack(); }

Wave chainblow(int k) { return k == 1 ? glint_burst() : k == 2 ? bubbles() : shatter(); }

}  // namespace quelt::soundgen
