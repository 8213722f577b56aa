#include "soundgen/instruments.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "soundgen/dsp.h"

namespace quelt::soundgen {

namespace {

constexpr double kMiddleC = 261.6255653005986;

// Scales the loudest sample to `peak` of full range, 29490 for 0.9. A silent wave gets a gain of 0
// instead of a division by zero. A NaN never wins the std::max, so it leaves the gain alone and is
// written as 0.
std::vector<std::int16_t> to_frames(const Wave& w, double peak = 0.9) {
  double top = 0.0;
  for (float s : w) top = std::max(top, static_cast<double>(std::fabs(s)));
  const double gain = top > 0 ? peak * 32767.0 / top : 0.0;
  std::vector<std::int16_t> out(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double v = std::isfinite(w[i]) ? w[i] * gain : 0.0;
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32767.0, 32767.0)));
  }
  return out;
}

// The volume follows `envelope` (tick, 0..64) and stays at its last point until a key-off, then
// fades by `fadeout` a tick.
void envelope(XmInstrument& in, std::vector<std::pair<std::uint16_t, std::uint16_t>> points, std::uint16_t fadeout) {
  in.envelope = std::move(points);
  in.sustain_point = static_cast<int>(in.envelope.size()) - 1;
  in.fadeout = fadeout;
}

void vibrato(XmInstrument& in, std::uint8_t sweep, std::uint8_t depth, std::uint8_t rate) {
  in.vibrato_sweep = sweep;
  in.vibrato_depth = depth;
  in.vibrato_rate = rate;
}

XmInstrument one_shot(const char* name, Wave w, double recorded_hz, std::uint16_t fadeout, std::uint8_t panning = 128) {
  fade_out(w, 0.01);
  XmInstrument in;
  in.name = name;
  in.sample.frames = to_frames(w);
  in.sample.panning = panning;
  tune_sample(in.sample, recorded_hz, kRate);
  // Held at full until a key-off, then faded: a key-off never clicks.
  envelope(in, {{0, 64}, {1, 64}}, fadeout);
  return in;
}

// A seamless loop: every partial completes a whole number of cycles in the loop, so the loop
// is `cycles` periods of the fundamental, and a partial detuned by d turns more or fewer.
struct Partial {
  int harmonic;
  int detune;  // extra cycles over the loop
  double amplitude;
};

XmInstrument looped(const char* name, double hz, double loop_seconds, const std::vector<Partial>& partials) {
  const int cycles = static_cast<int>(std::lround(hz * loop_seconds));
  const std::size_t length = frames_for(loop_seconds);
  Wave w(length, 0.0f);
  for (const Partial& p : partials) {
    const double turns = static_cast<double>(cycles * p.harmonic + p.detune);
    if (turns / static_cast<double>(length) * kRate > kRate * 0.45) continue;
    const double phase = 0.37 * p.harmonic + 0.11 * p.detune;  // spread the partials' peaks
    for (std::size_t i = 0; i < length; ++i) {
      w[i] += static_cast<float>(p.amplitude * std::sin(kTau * (turns * static_cast<double>(i) / length + phase)));
    }
  }
  XmInstrument in;
  in.name = name;
  in.sample.frames = to_frames(w);
  in.sample.loop_start = 0;
  in.sample.loop_length = static_cast<std::uint32_t>(length);
  tune_sample(in.sample, cycles * kRate / static_cast<double>(length), kRate);
  return in;
}

XmInstrument kick() {
  Phasor p;
  Rng rng(201);
  Wave w = render(0.45, [&](double t) {
    const double hz = 48.0 + 110.0 * std::exp(-t / 0.03);
    return p.sine(hz) * env_hit(t, 0.001, 0.16) + 0.3 * rng.bipolar() * env_hit(t, 0.0002, 0.003);
  });
  return one_shot("kick", std::move(w), kMiddleC, 0x800);
}

XmInstrument snare() {
  Phasor body;
  Rng rng(202);
  Biquad band, air;
  band.bandpass(1900, 0.7);
  air.highpass(5000, 0.7);
  Wave w = render(0.3, [&](double t) {
    const double n = rng.bipolar();
    return 0.7 * body.sine(185.0 * (1.0 + 0.3 * std::exp(-t / 0.01))) * env_hit(t, 0.001, 0.05) +
           1.0 * band.process(n) * env_hit(t, 0.001, 0.07) + 0.5 * air.process(n) * env_hit(t, 0.001, 0.05);
  });
  add_room(w, 0.12, 0.8, 0.25);
  return one_shot("snare", std::move(w), kMiddleC, 0x800, 120);
}

Wave metallic_noise(double seconds, double decay, std::uint64_t seed) {
  Rng rng(seed);
  Biquad high, high2;
  high.highpass(7000, 0.7);
  high2.highpass(7000, 0.7);
  Phasor a, b;
  return render(seconds, [&](double t) {
    // The product of square waves at 5400 and 8130 Hz is strongest at their difference and sum,
    // 2730 and 13530 Hz; two high-passes in a row then cut steeply below 7000 Hz.
    const double ring = 0.15 * (a.step(5400) < 0.5 ? 1 : -1) * (b.step(8130) < 0.5 ? 1 : -1);
    return high2.process(high.process(rng.bipolar() + ring)) * env_hit(t, 0.0005, decay);
  });
}

XmInstrument pad() {
  std::vector<Partial> partials;
  for (int h = 1; h <= 24; ++h) {
    const double a = std::exp(-h / 5.0) / h;
    partials.push_back({h, 0, a});
    partials.push_back({h, 1, a * 0.7});
    partials.push_back({h, -1, a * 0.7});
  }
  XmInstrument in = looped("pad", kMiddleC, 1.0, partials);
  envelope(in, {{0, 0}, {12, 48}, {40, 64}, {120, 52}}, 0x180);
  return in;
}

XmInstrument soft_lead() {
  std::vector<Partial> partials;
  for (int h = 1; h <= 12; ++h) partials.push_back({h, 0, (h % 2 ? 1.0 : 0.35) / std::pow(h, 1.6)});
  partials.push_back({1, 1, 0.15});
  XmInstrument in = looped("soft lead", kMiddleC * 2, 0.5, partials);
  envelope(in, {{0, 0}, {3, 64}, {24, 50}}, 0x500);
  vibrato(in, 48, 3, 28);
  return in;
}

XmInstrument pulse_lead() {
  std::vector<Partial> partials;
  // A quarter-wide pulse, softened at the top, with a second voice a little sharp.
  for (int h = 1; h <= 20; ++h) {
    const double a = std::fabs(std::sin(kPi * h * 0.25)) / h * std::exp(-h / 12.0);
    partials.push_back({h, 0, a});
    partials.push_back({h, 1, a * 0.5});
  }
  XmInstrument in = looped("pulse lead", kMiddleC * 2, 0.5, partials);
  envelope(in, {{0, 0}, {2, 64}, {16, 46}}, 0x700);
  vibrato(in, 64, 2, 30);
  return in;
}

XmInstrument bell() {
  const double hz = kMiddleC * 2;
  Phasor carrier, modulator, shimmer;
  // A whole-number ratio keeps the partials harmonic, so the bell can carry a tune; the quiet
  // inharmonic partial on top gives the strike its glassy ring.
  Wave w = render(1.6, [&](double t) {
    const double index = 1.6 * std::exp(-t / 0.15);
    return std::sin(kTau * carrier.step(hz) + index * modulator.sine(hz * 3.0)) * env_hit(t, 0.001, 0.5) +
           0.2 * shimmer.sine(hz * 5.43) * env_hit(t, 0.001, 0.06);
  });
  add_room(w, 0.15, 1.0, 0.3);
  return one_shot("bell", std::move(w), hz, 0x600, 164);
}

XmInstrument mallet() {
  const double hz = kMiddleC * 2;
  Phasor f, p4, p10;
  Wave w = render(0.9, [&](double t) {
    return f.sine(hz) * env_hit(t, 0.001, 0.35) + 0.35 * p4.sine(hz * 3.93) * env_hit(t, 0.0005, 0.04) +
           0.12 * p10.sine(hz * 9.2) * env_hit(t, 0.0005, 0.01);
  });
  add_room(w, 0.15, 0.9, 0.3);
  return one_shot("mallet", std::move(w), hz, 0x800, 112);
}

// A plucked string: a burst of noise in a delay line that loses its highs as it rings.
Wave karplus(double hz, double seconds, double damping, std::uint64_t seed) {
  // The averaging below adds half a frame of delay, so the string's period is delay + 0.5 frames:
  // a wanted 100.7 gives a delay of 100 and a real period of 100.5. `hz` must not exceed kRate, or
  // the line would be empty and front() invalid.
  const std::size_t delay = static_cast<std::size_t>(std::lround(kRate / hz - 0.5));
  std::deque<double> line;
  Rng rng(seed);
  Biquad soft;
  soft.lowpass(hz * 8, 0.7);
  for (std::size_t i = 0; i < delay; ++i) line.push_back(soft.process(rng.bipolar()));
  Wave w(frames_for(seconds));
  double last = 0.0;
  for (float& s : w) {
    const double x = line.front();
    line.pop_front();
    const double y = damping * 0.5 * (x + last);
    last = x;
    line.push_back(y);
    s = static_cast<float>(x);
  }
  return w;
}

XmInstrument pluck() {
  const double hz = kMiddleC;
  Wave w = karplus(hz, 1.4, 0.996, 203);
  // Repeats the rounding in karplus to learn the pitch the string really has; change the two
  // together.
  const double actual = kRate / (std::lround(kRate / hz - 0.5) + 0.5);
  add_room(w, 0.12, 0.9, 0.2);
  return one_shot("pluck", std::move(w), actual, 0x800, 88);
}

// A round bass: a saw whose brightness closes quickly after the pluck, over a sine an octave down.
XmInstrument bass() {
  const double hz = kMiddleC / 4;  // C2
  Phasor saw, sub;
  Biquad tone;
  Wave w = render(2.0, [&](double t) {
    // The cutoff is set anew for each frame: 1680 Hz at the start, about 732 Hz after 80 ms, close
    // to 180 Hz in the end.
    tone.lowpass(180.0 + 1500.0 * std::exp(-t / 0.08), 1.1);
    return (tone.process(saw.soft_saw(hz, 40)) + 0.8 * sub.sine(hz)) * env_hit(t, 0.004, 0.9);
  });
  // A quick fade on key-off, so a bass line can be played short.
  return one_shot("bass", std::move(w), hz, 0x1400);
}

}  // namespace

// The push order is the numbering: the hat must come third because kHat is 3. A new instrument
// goes at the same place here and in the enumeration.
std::vector<XmInstrument> make_instruments() {
  std::vector<XmInstrument> all;
  all.push_back(kick());
  all.push_back(snare());
  all.push_back(one_shot("hat", metallic_noise(0.12, 0.025, 204), kMiddleC, 0x1000, 160));
  all.push_back(one_shot("open hat", metallic_noise(0.5, 0.16, 205), kMiddleC, 0x900, 96));
  all.push_back(one_shot("crash", metallic_noise(2.2, 0.7, 206), kMiddleC, 0x300, 144));
  all.push_back(bass());
  all.push_back(pad());
  all.push_back(soft_lead());
  all.push_back(pulse_lead());
  all.push_back(bell());
  all.push_back(mallet());
  all.push_back(pluck());
  return all;
}

}  // namespace quelt::soundgen
