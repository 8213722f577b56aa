#include "soundgen/effects.h"

#include <cmath>

#include "soundgen/variants.h"
#include "soundgen/voices.h"

namespace quelt::soundgen {

namespace {

// Loudness of the loudest 100 ms, in dBFS. Game events share one level; the menu's own sounds,
// the pointer's among them, sit a little under it so browsing the menus never shouts.
constexpr double kEvent = -15.0;
constexpr double kInterface = -18.0;
// Lossy coding lifts a peak by up to a tenth; this keeps the decoded file under -1 dBFS.
constexpr double kPeak = -2.2;

// Two bright beeps, high then lower: urgent without being harsh. Below the alert's level the
// game sounds it every 10 frames, so the whole of it, its echo included, ends within 0.4 s and
// one alert never runs into the next.
Wave time_alert() {
  Wave w;
  const double notes[] = {midi_hz(88), midi_hz(83)};
  for (int n = 0; n < 2; ++n) {
    Phasor p;
    Wave beep = render(0.12, [&](double t) {
      const double env = ramp(t, 0.0, 0.004) * (1.0 - ramp(t, 0.08, 0.04));
      return env * (p.triangle(notes[n]) * 0.8 + 0.2 * std::sin(kTau * 2 * notes[n] * t));
    });
    mix_into(w, beep, n * 0.14, 1.0);
  }
  add_room(w, 0.15, 0.8, 0.1);
  return w;
}

// Bombs grow from a small thump (1) to a big blast (5): deeper boom, longer rumble, more debris.
Wave bomb(int k) {
  const double s = (k - 1) / 4.0;
  const double length = 0.45 + 1.7 * s;
  Wave w = thump(170.0 - 40 * s, 48.0 - 14 * s, 0.07 + 0.15 * s, 0.1 + 0.35 * s, length);
  Rng rng(20 + k);
  Biquad low, low2;
  Wave rumble = render(length, [&](double t) {
    const double cutoff = 200.0 + (2600.0 + 2000 * s) * std::exp(-t / (0.05 + 0.25 * s));
    low.lowpass(cutoff, 0.8);
    low2.lowpass(cutoff, 0.6);
    return low2.process(low.process(rng.bipolar())) * env_hit(t, 0.002, 0.08 + 0.45 * s);
  });
  mix_into(w, rumble, 0.0, 0.9 + 0.6 * s);
  if (k >= 3) mix_into(w, crackle(300 + 900 * s, 2500, length * 0.8, 30 + k), 0.02, 0.5 * s);
  for (float& x : w) x = static_cast<float>(std::tanh(x * (1.2 + s)));
  add_room(w, 0.1 + 0.2 * s, 0.9 + 0.3 * s, 0.2 + 0.5 * s);
  return w;
}

// The destroying bug: a heavy crunch under a zap that falls away.
Wave destroyer_blow() {
  Phasor p;
  Biquad tone;
  Wave w = render(0.8, [&](double t) {
    const double hz = 900.0 * std::pow(0.1, std::min(1.0, t / 0.4));
    tone.lowpass(hz * 6, 0.9);
    return tone.process(p.soft_saw(hz, 14)) * env_hit(t, 0.003, 0.22);
  });
  mix_into(w, thump(150, 40, 0.12, 0.2, 0.6), 0.0, 1.1);
  Wave crunch = noise_sweep(1800, 500, 0.8, 0.4, 0.001, 0.09, 41);
  for (float& x : crunch) x = static_cast<float>(std::tanh(x * 4.0) * 0.5);
  mix_into(w, crunch, 0.0, 1.0);
  add_room(w, 0.15, 1.0, 0.3);
  return w;
}

// A crisp press: a tick of bright noise on a short tonal body.
Wave button_click() {
  Rng rng(50);
  Biquad high;
  high.highpass(2500, 0.7);
  Phasor body, low;
  return render(0.09, [&](double t) {
    return high.process(rng.bipolar()) * env_hit(t, 0.0005, 0.004) * 0.8 +
           body.sine(1700) * env_hit(t, 0.001, 0.014) * 0.6 + low.sine(420) * env_hit(t, 0.002, 0.022) * 0.7;
  });
}

// The pointer over a button: a soft, round "tup" low in the middle of the range — a triangle
// with its top rounded off, a touch of pitch falling, long enough to sound as full as a click.
Wave button_over() {
  Phasor p, octave;
  Biquad round;
  round.lowpass(1800, 0.7);
  return render(0.11, [&](double t) {
    const double hz = 740.0 * (1.0 - 0.06 * std::min(1.0, t / 0.03));
    const double body = p.triangle(hz) + 0.35 * octave.sine(hz * 0.5);
    return round.process(body) * env_hit(t, 0.004, 0.03);
  });
}

// Combos climb a major chord; each level starts higher and reaches further.
Wave combo(int k) {
  static const int chords[3][5] = {{72, 76, 79, 0, 0}, {74, 78, 81, 86, 0}, {76, 80, 83, 88, 92}};
  const int count = 2 + k;
  Wave w;
  for (int n = 0; n < count; ++n) {
    const double hz = midi_hz(chords[k - 1][n]);
    const bool last = n == count - 1;
    Wave note = bell(hz, last ? 0.7 : 0.35, last ? 0.28 : 0.12, 1.6, 2.0);
    mix_into(note, lead(hz, last ? 0.5 : 0.12, 0.005, last ? 0.3 : 0.08, 4), 0.0, 0.25);
    mix_into(w, note, n * 0.065, 0.8);
  }
  add_room(w, 0.22, 1.0, 0.4);
  return w;
}

// The rainbow bug: a shimmering glide upwards with sparkles riding on it.
Wave rainbow_fly() {
  constexpr double length = 1.1;
  Phasor voices[4];
  const double ratios[] = {1.0, 1.5, 2.0, 3.0};
  Wave w = render(length, [&](double t) {
    const double base = 320.0 * std::pow(5.0, t / length);
    const double env = ramp(t, 0.0, 0.12) * (1.0 - ramp(t, length - 0.45, 0.45));
    const double shimmer = 0.75 + 0.25 * std::sin(kTau * 14 * t);
    double s = 0.0;
    for (int v = 0; v < 4; ++v) s += voices[v].sine(base * ratios[v]) / (v + 1);
    return s * env * shimmer * 0.5;
  });
  mix_into(w, noise_sweep(800, 6000, 2.5, length, 0.2, 0.5, 60), 0.0, 0.5);
  Rng rng(61);
  for (int n = 0; n < 9; ++n) {
    const double at = 0.05 + n * 0.1;
    const double hz = 320.0 * std::pow(5.0, at / length) * 4.0 * (1.0 + 0.05 * rng.bipolar());
    mix_into(w, bell(hz, 0.25, 0.08, 1.0, 2.0), at, 0.25);
  }
  add_room(w, 0.25, 1.1, 0.4);
  return w;
}

// The strong bug charging up: a hum whose pitch, brightness and throb rise over three seconds, so
// that it can be cut short at any point and still sound like a charge. In play the shot goes off
// within a second (21 frames at the most), so most of the climb happens in that first second; a
// long hold in the lessons hears the rest of it, slower.
Wave power_pump() {
  constexpr double length = 3.2;
  constexpr double rise = 0.9;  // seconds: the time constant of the climb
  Phasor hum, beat, sub, lfo;
  Biquad tone;
  return render(length, [&](double t) {
    const double k = (1.0 - std::exp(-t / rise)) / (1.0 - std::exp(-length / rise));
    const double hz = 75.0 * std::pow(2.2, k);
    tone.lowpass(350.0 + 4000.0 * k * k, 1.2);
    const double raw = hum.soft_saw(hz, 10) + 0.6 * beat.soft_saw(hz * 2.0 + 1.7, 6) + 0.5 * sub.sine(hz * 0.5);
    const double throb = 1.0 - 0.3 * (0.5 + 0.5 * std::sin(kTau * lfo.step(5.0 + 14.0 * k)));
    const double env = ramp(t, 0.0, 0.25) * (1.0 - ramp(t, length - 0.3, 0.3));
    return tone.process(raw) * throb * env * (0.8 + 0.2 * k);
  });
}

// The strong bug let go: a rushing band of air with a zap flying off.
Wave power_start() {
  constexpr double length = 0.65;
  Wave w = noise_sweep(500, 4200, 3.0, length, 0.06, 0.22, 70);
  Phasor p;
  Wave zap = render(length, [&](double t) {
    const double hz = t < 0.12 ? 400.0 * std::pow(4.0, t / 0.12) : 1600.0 * std::exp(-(t - 0.12) * 3.0);
    return p.soft_saw(hz, 5) * env_hit(t, 0.01, 0.15);
  });
  fade_out(zap, 0.05);
  mix_into(w, zap, 0.0, 0.35);
  add_room(w, 0.15, 0.9, 0.25);
  return w;
}

// A chord struck on bells and held by a warm lead.
void add_chord(Wave& w, const int* notes, int count, double at, double hold, double gain) {
  for (int n = 0; n < count; ++n) {
    const double hz = midi_hz(notes[n]);
    mix_into(w, bell(hz, hold + 0.6, hold * 0.5, 1.2, 2.0), at, gain * 0.6);
    mix_into(w, lead(hz, hold, 0.02, hold * 0.6, 5), at, gain * 0.35);
  }
}

// Level complete: a quick climb to the octave, then a bright major chord that rings out.
Wave level_complete() {
  Wave w;
  const int run[] = {72, 76, 79, 84};
  for (int n = 0; n < 4; ++n) {
    const double hz = midi_hz(run[n]);
    mix_into(w, bell(hz, 0.4, 0.15, 1.5, 2.0), n * 0.12, 0.7);
    mix_into(w, lead(hz, 0.14, 0.005, 0.06, 6), n * 0.12, 0.4);
  }
  const int chord[] = {72, 76, 79, 84, 88};
  add_chord(w, chord, 5, 0.5, 1.3, 0.5);
  mix_into(w, thump(220, 60, 0.05, 0.12, 0.4), 0.5, 0.5);
  add_room(w, 0.25, 1.2, 0.6);
  return w;
}

// Level start: a short call upwards, ending on the fifth so that the level feels about to begin.
Wave level_start() {
  Wave w;
  const int call[] = {67, 72, 74};
  for (int n = 0; n < 3; ++n) {
    const double hz = midi_hz(call[n]);
    mix_into(w, bell(hz, 0.3, 0.1, 2.0, 1.0), n * 0.1, 0.6);
    mix_into(w, lead(hz, 0.11, 0.005, 0.05, 5), n * 0.1, 0.4);
  }
  const int held[] = {67, 74, 79};
  add_chord(w, held, 3, 0.32, 0.6, 0.6);
  add_room(w, 0.22, 1.0, 0.4);
  return w;
}

// A web closing on a bug: a sticky rising zip, then a small metallic snap.
Wave lock() {
  Wave w(frames_for(0.45));
  Rng rng(90);
  Biquad band;
  Phasor gate;
  for (std::size_t i = 0; i < frames_for(0.16); ++i) {
    const double t = seconds_of(i);
    band.bandpass(1000.0 * std::pow(4.0, t / 0.16), 2.0);
    const double teeth = 0.5 + 0.5 * std::sin(kTau * gate.step(60.0 + 500.0 * t));
    const double env = ramp(t, 0.0, 0.05) * (1.0 - ramp(t, 0.14, 0.02));
    w[i] = static_cast<float>(band.process(rng.bipolar()) * teeth * env * 1.5);
  }
  Phasor p1, p2, p3;
  Wave snap = render(0.28, [&](double t) {
    return p1.sine(2100) * env_hit(t, 0.0005, 0.04) * 0.5 + p2.sine(3350) * env_hit(t, 0.0005, 0.025) * 0.35 +
           p3.sine(210) * env_hit(t, 0.001, 0.03) * 0.8;
  });
  mix_into(w, snap, 0.16, 1.0);
  add_room(w, 0.1, 0.6, 0.1);
  return w;
}

// A refused shot: a dull metal clank with a low "no" under it.
Wave bad_move() {
  Wave w(frames_for(0.5));
  const double partials[] = {1.0, 2.76, 5.40, 8.93};
  const double decays[] = {0.2, 0.12, 0.07, 0.04};
  for (int n = 0; n < 4; ++n) {
    Phasor p;
    for (std::size_t i = 0; i < w.size(); ++i) {
      const double t = seconds_of(i);
      w[i] += static_cast<float>(p.sine(230.0 * partials[n]) * env_hit(t, 0.001, decays[n]) / (1.0 + n * 0.5));
    }
  }
  mix_into(w, noise_sweep(2500, 900, 1.2, 0.1, 0.0005, 0.012, 100), 0.0, 1.2);
  Phasor q;
  Biquad soft;
  soft.lowpass(600, 0.7);
  Wave no = render(0.3, [&](double t) { return soft.process(q.soft_saw(98.0, 8)) * env_hit(t, 0.01, 0.09); });
  fade_out(no, 0.02);
  mix_into(w, no, 0.02, 0.8);
  return w;
}

// "Go": a bright upward whoop to a chord.
Wave go() {
  Phasor p;
  Wave w = render(0.22, [&](double t) {
    const double hz = midi_hz(67.0 + 12.0 * ramp(t, 0.0, 0.12));
    const double env = ramp(t, 0.0, 0.01) * (1.0 - ramp(t, 0.14, 0.08));
    return p.soft_saw(hz, 6) * env * 0.6;
  });
  const int chord[] = {79, 84, 88};
  add_chord(w, chord, 3, 0.12, 0.35, 0.7);
  add_room(w, 0.18, 0.9, 0.3);
  return w;
}

// A bubble popping: a quick upward chirp with a tiny click.
Wave pop() {
  Phasor p;
  Wave w = render(0.14, [&](double t) {
    const double hz = 320.0 * std::pow(4.0, std::min(1.0, t / 0.03));
    return p.sine(hz) * env_hit(t, 0.001, 0.028);
  });
  mix_into(w, noise_sweep(4000, 4000, 1.0, 0.02, 0.0005, 0.002, 110), 0.0, 0.4);
  return w;
}

// Level up: a pentatonic run to the top, the last note held with a shimmer.
Wave level_up() {
  Wave w;
  const int run[] = {72, 74, 76, 79, 81, 84, 88};
  for (int n = 0; n < 7; ++n) {
    const double hz = midi_hz(run[n]);
    const bool last = n == 6;
    mix_into(w, bell(hz, last ? 0.9 : 0.3, last ? 0.35 : 0.1, 1.5, 2.0), n * 0.075, 0.6);
    mix_into(w, lead(hz, last ? 0.6 : 0.09, 0.004, last ? 0.4 : 0.04, 5), n * 0.075, 0.35);
  }
  add_room(w, 0.25, 1.1, 0.5);
  return w;
}

// A menu sliding in: a soft whoosh of air rising and settling.
Wave show_menu() {
  constexpr double length = 0.5;
  Rng rng(120);
  Biquad band;
  return render(length, [&](double t) {
    const double k = t / length;
    band.bandpass(300.0 + 2400.0 * std::sin(kPi * std::min(1.0, k * 1.2)), 1.4);
    const double env = std::sin(kPi * k) * std::sin(kPi * k) * (1.0 - 0.4 * k);
    return band.process(rng.bipolar()) * env;
  });
}

}  // namespace

std::vector<Effect> make_effects() {
  std::vector<Effect> effects;
  auto add = [&](std::string file, Wave w, double loudness) {
    finish(w, loudness, kPeak);
    effects.push_back({std::move(file), std::move(w)});
  };
  add("01_warning.ogg", time_alert(), kEvent);
  add("03_sbivanie_1.ogg", chainblow(1), kEvent);
  add("03_sbivanie_2.ogg", chainblow(2), kEvent);
  add("03_sbivanie_3.ogg", chainblow(3), kEvent);
  for (int k = 1; k <= 5; ++k) {
    // A bigger bomb is a little louder too.
    add("05_bomba_" + std::to_string(k) + ".ogg", bomb(k), kEvent - 3.0 + 1.2 * (k - 1));
  }
  add("06_destroy_bug.ogg", destroyer_blow(), kEvent);
  add("07_button.ogg", button_click(), kInterface);
  add("07_button_2.ogg", button_over(), kInterface);
  for (int k = 1; k <= 3; ++k) {
    add("08_combo_" + std::to_string(k) + ".ogg", combo(k), kEvent - 1.0 + k);
  }
  add("09_Ranbow.ogg", rainbow_fly(), kEvent);
  add("10_Strong.ogg", power_pump(), kEvent - 2.0);
  add("11_Level _Complete.ogg", level_complete(), kEvent);
  add("12_Level_Start.ogg", level_start(), kEvent);
  for (int k = 1; k <= 3; ++k) {
    add("13_Bug_St_" + std::to_string(k) + ".ogg", bugs_hit(k), kEvent - 2.0);
  }
  add("14_Lockit.ogg", lock(), kEvent);
  add("15_LockClank.ogg", bad_move(), kEvent);
  add("16_Go.ogg", go(), kEvent);
  add("18_LevelUp.ogg", level_up(), kEvent);
  add("17_Pop.ogg", pop(), kEvent - 2.0);
  add("19_Show_Menu.ogg", show_menu(), kInterface);
  add("20_power_fly.ogg", power_start(), kEvent);
  return effects;
}

}  // namespace quelt::soundgen
