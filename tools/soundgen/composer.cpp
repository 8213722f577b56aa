#include "soundgen/composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "soundgen/instruments.h"

namespace quelt::soundgen {

namespace {

enum Channel {
  kLeadChannel = 0,
  kDoublingChannel,
  kArpChannel,
  kPadChannel,  // three channels
  kBassChannel = kPadChannel + 3,
  kKickChannel,
  kSnareChannel,
  kHatChannel,
  kOpenHatChannel,
  kCrashChannel,  // also carries the section's speed and the jump to the section after it
};
// The pad's three channels put the crash at 11, so kChannels has to be 12. Adding a channel
// without raising it stops the build here.
static_assert(kCrashChannel + 1 == kChannels);

// The music plays under the game's sounds: at full volume a shot or a button is still heard
// clearly over it. This share of each tune's own level keeps the tunes' typical loudness well
// below the shots' and the buttons', which cannot grow any louder without clipping.
constexpr double kUnderEffects = 0.35;

// Reads a letter and an optional '#' or 'b' with C as 0, and leaves `at` behind them for the
// caller to read on. The final step wraps around the octave: "Cb" is -1 and becomes 11, "B#" is 12
// and becomes 0.
int pitch_class(const std::string& s, std::size_t& at) {
  static const int natural[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (at >= s.size() || s[at] < 'A' || s[at] > 'G') throw std::invalid_argument("bad note: " + s);
  int pc = natural[s[at] - 'A'];
  ++at;
  if (at < s.size() && s[at] == '#') {
    ++pc;
    ++at;
  } else if (at < s.size() && s[at] == 'b') {
    --pc;
    ++at;
  }
  return (pc + 12) % 12;
}

// The accessors pick a tone by its place in the list, so third() of a sus4 chord is 5 and
// seventh() of an add9 is 14. A chord with no fourth tone answers 12, the octave, which fits over
// any triad.
struct Chord {
  int root;                // pitch class
  std::vector<int> tones;  // intervals above the root, ascending, root first
  int third() const { return tones.size() > 1 ? tones[1] : 4; }
  int fifth() const { return tones.size() > 2 ? tones[2] : 7; }
  int seventh() const { return tones.size() > 3 ? tones[3] : 12; }
};

Chord parse_chord(const std::string& name) {
  std::size_t at = 0;
  Chord c{pitch_class(name, at), {}};
  const std::string q = name.substr(at);
  if (q.empty()) c.tones = {0, 4, 7};
  else if (q == "m") c.tones = {0, 3, 7};
  else if (q == "7") c.tones = {0, 4, 7, 10};
  else if (q == "m7") c.tones = {0, 3, 7, 10};
  else if (q == "maj7") c.tones = {0, 4, 7, 11};
  else if (q == "sus4") c.tones = {0, 5, 7};
  else if (q == "add9") c.tones = {0, 4, 7, 14};
  else throw std::invalid_argument("unknown chord: " + name);
  return c;
}

// Pattern notes: C-4 (49) is middle C (MIDI 60).
std::uint8_t xm_note(int midi) {
  // Notes 1 to 96 are MIDI 12 to 107. A cell's 0 means no note, so it must not come out of here.
  const int n = midi - 11;
  if (n < 1 || n > 96) throw std::out_of_range("note outside the module's range");
  return static_cast<std::uint8_t>(n);
}

// The volume column holds a set volume as 0x10 to 0x50. Without the clamp a larger value would run
// into the column's other commands.
std::uint8_t volume_column(int v) { return static_cast<std::uint8_t>(0x10 + std::clamp(v, 0, 64)); }

// The part's transposition is added here, so callers pass the pitch as written in the score.
void put(XmPattern& p, int row, int channel, int midi, const Part& part, int volume) {
  XmCell& c = p.at(row, channel);
  c.note = xm_note(midi + part.transpose);
  c.instrument = part.instrument;
  c.volume = volume_column(volume);
}

void key_off(XmPattern& p, int row, int channel) { p.at(row, channel).note = kKeyOff; }

void write_melody(XmPattern& p, const Score& s) {
  std::string text = s.melody;
  std::replace(text.begin(), text.end(), '|', ' ');  // bar lines are for the reader
  std::istringstream in(text);
  std::string token;
  int row = 0;
  while (in >> token) {
    const std::size_t slash = token.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("melody token without length: " + token);
    const int length = std::stoi(token.substr(slash + 1));
    if (length < 1 || row + length > kBars * kRowsPerBar) {
      throw std::invalid_argument("melody does not fit the tune at " + token);
    }
    if (token[0] == 'r') {
      if (s.lead.instrument) key_off(p, row, kLeadChannel);
      if (s.doubling.instrument) key_off(p, row, kDoublingChannel);
    } else {
      std::size_t at = 0;
      const int pc = pitch_class(token, at);
      const int octave = token[at] - '0';
      const int midi = (octave + 1) * 12 + pc;
      // A note on the beat leans a little harder than one between beats.
      const int accent = row % 4 == 0 ? 0 : -4;
      if (s.lead.instrument) put(p, row, kLeadChannel, midi, s.lead, s.lead.volume + accent);
      if (s.doubling.instrument) {
        put(p, row, kDoublingChannel, midi, s.doubling, s.doubling.volume + accent);
      }
    }
    row += length;
  }
  if (row != kBars * kRowsPerBar) throw std::invalid_argument(s.name + ": the melody is not 16 bars");
}

// How far three voices move from where they were (from the middle of their range at the start).
int movement(const std::array<int, 3>& v, const std::vector<int>& previous) {
  int cost = 0;
  for (std::size_t i = 0; i < 3; ++i) cost += std::abs(v[i] - (previous.empty() ? 62 : previous[i]));
  return cost;
}

// Places the pad's three voices as close as possible to where they were, so chords glide into
// each other instead of jumping.
std::vector<int> voice(const Chord& chord, const std::vector<int>& previous) {
  std::vector<int> pcs;
  for (int t : chord.tones) pcs.push_back((chord.root + t) % 12);
  if (pcs.size() > 3) pcs.erase(pcs.begin() + 2);  // the bass holds the root; drop the fifth
  std::vector<int> best;
  int best_cost = 1 << 30;
  for (int a = 52; a <= 76; ++a) {
    for (int b = a + 1; b <= 76; ++b) {
      for (int c = b + 1; c <= 76 && c - a <= 12; ++c) {
        const std::array<int, 3> v{a, b, c};
        const std::array<int, 3> classes{a % 12, b % 12, c % 12};
        if (!std::is_permutation(classes.begin(), classes.end(), pcs.begin(), pcs.end())) continue;
        const int cost = movement(v, previous);
        if (cost < best_cost) {
          best_cost = cost;
          best.assign(v.begin(), v.end());
        }
      }
    }
  }
  return best;
}

// Any step other than 'x' is a softer hit at three fifths: 40 becomes 24.
int hit_volume(char step, int full) { return step == 'x' ? full : full * 3 / 5; }

void write_drum_line(XmPattern& p, int bar, const std::string& line, int channel, std::uint8_t instrument, int volume) {
  for (int i = 0; i < kRowsPerBar && i < static_cast<int>(line.size()); ++i) {
    if (line[i] == '.') continue;
    XmCell& c = p.at(bar * kRowsPerBar + i, channel);
    c.note = xm_note(60);
    c.instrument = instrument;
    c.volume = volume_column(hit_volume(line[i], volume));
  }
}

// The pad's chord at the bar's start, voiced from the last one; the same chord again is held,
// not struck anew.
void write_pad(XmPattern& p, const Score& s, int row0, const Chord& chord, std::vector<int>& pad) {
  const std::vector<int> next = voice(chord, pad);
  if (next == pad) return;
  pad = next;
  for (int v = 0; v < 3; ++v) put(p, row0, kPadChannel + v, pad[static_cast<std::size_t>(v)], s.pad, s.pad.volume);
}

// The bass line's steps: the chord's root, fifth, octave, third or seventh, or a key-off.
void write_bass(XmPattern& p, const Score& s, const Groove& g, int row0, const Chord& chord) {
  const int root = 36 + chord.root;  // C2..B2
  for (int i = 0; i < kRowsPerBar && i < static_cast<int>(g.bass.size()); ++i) {
    int interval = 0;
    switch (g.bass[i]) {
      case 'R': interval = 0; break;
      case '5': interval = chord.fifth(); break;
      case 'O': interval = 12; break;
      case '3': interval = chord.third(); break;
      case '7': interval = chord.seventh(); break;
      case '-': key_off(p, row0 + i, kBassChannel); continue;
      default: continue;
    }
    put(p, row0 + i, kBassChannel, root + interval, s.bass, s.bass.volume - (i % 4 ? 6 : 0));
  }
}

// The arpeggio's steps, each a digit naming one of the chord's eight tones from the score's base.
void write_arp(XmPattern& p, const Score& s, const Groove& g, int row0, const Chord& chord) {
  std::vector<int> tones;
  for (int octave = -1; octave <= 3 && tones.size() < 8; ++octave) {
    for (int t : chord.tones) {
      const int n = chord.root + t % 12 + 12 * octave + 12 * (s.arp_base / 12);
      if (n >= s.arp_base && tones.size() < 8) tones.push_back(n);
    }
  }
  std::sort(tones.begin(), tones.end());
  for (int i = 0; i < kRowsPerBar && i < static_cast<int>(g.arp.size()); ++i) {
    const char step = g.arp[i];
    if (step < '0' || step > '7') continue;
    put(p, row0 + i, kArpChannel, tones[static_cast<std::size_t>(step - '0')], s.arp, s.arp.volume - (i % 4 ? 8 : 0));
  }
}

// The drums, with the score's fill in the last bar of each half and a crash where each begins.
void write_drums(XmPattern& p, const Score& s, const Groove& g, int bar) {
  const bool fill = bar == kBars / 2 - 1 || bar == kBars - 1;
  const int dv = s.drum_volume;
  write_drum_line(p, bar, fill && !s.fill_kick.empty() ? s.fill_kick : g.kick, kKickChannel, kKick, dv + 8);
  write_drum_line(p, bar, fill && !s.fill_snare.empty() ? s.fill_snare : g.snare, kSnareChannel, kSnare, dv);
  write_drum_line(p, bar, g.hat, kHatChannel, kHat, dv - 14);
  write_drum_line(p, bar, g.open_hat, kOpenHatChannel, kOpenHat, dv - 16);
  if (s.crash && (bar == 0 || bar == kBars / 2)) {
    XmCell& c = p.at(bar * kRowsPerBar, kCrashChannel);
    c.note = xm_note(60);
    c.instrument = kCrash;
    c.volume = volume_column(dv - 10);
  }
}

void write_bar(XmPattern& p, const Score& s, int bar, const Chord& chord, std::vector<int>& pad) {
  const Groove& g = bar < kBars / 2 ? s.first_half : s.second_half;
  const int row0 = bar * kRowsPerBar;
  if (s.pad.instrument) write_pad(p, s, row0, chord, pad);
  if (s.bass.instrument) write_bass(p, s, g, row0, chord);
  if (s.arp.instrument) write_arp(p, s, g, row0, chord);
  write_drums(p, s, g, bar);
}

}  // namespace

Tempo tempo_for(double beats_per_minute) {
  const double row_seconds = 60.0 / beats_per_minute / 4.0;
  // About 50 ticks a second, so envelopes and vibrato move alike in every tune.
  const int speed = std::clamp(static_cast<int>(std::lround(row_seconds / 0.02)), 3, 31);
  // A tick lasts 2.5 / bpm seconds. At 120 beats a minute a row is 0.125 s, so the speed is 6
  // ticks and the module's bpm 2.5 * 6 / 0.125 = 120.
  const int bpm = static_cast<int>(std::lround(2.5 * speed / row_seconds));
  // Speed and bpm share one effect, which reads values below 32 as a speed and the rest as a bpm.
  // That is why the speed stops at 31 and the bpm starts at 32.
  if (bpm < 32 || bpm > 255) throw std::out_of_range("tempo outside the module's range");
  return {speed, bpm};
}

// Pitch classes with the root first: "Am" gives 9, 0, 4.
std::vector<int> chord_tones(const std::string& name) {
  const Chord c = parse_chord(name);
  std::vector<int> out;
  for (int t : c.tones) out.push_back((c.root + t) % 12);
  return out;
}

XmPattern compose(const Score& s, int next, bool entry) {
  if (s.chords.size() != static_cast<std::size_t>(kBars)) {
    throw std::invalid_argument(s.name + ": a tune has 16 chords, one a bar");
  }
  XmPattern p(kBars * kRowsPerBar, kChannels);
  write_melody(p, s);
  std::vector<int> pad;
  for (int bar = 0; bar < kBars; ++bar) write_bar(p, s, bar, parse_chord(s.chords[static_cast<std::size_t>(bar)]), pad);

  if (s.swing_ticks > 0) {
    for (int row = 2; row < p.rows; row += 4) {
      for (int ch = 0; ch < kChannels; ++ch) {
        XmCell& c = p.at(row, ch);
        if (c.note != 0 && c.effect == 0) {
          c.effect = kEffectExtended;
          c.param = static_cast<std::uint8_t>(kNoteDelay | std::min(s.swing_ticks, 15));
        }
      }
    }
  }
  // Entering a tune lets go of whatever another tune left sounding.
  if (entry) {
    for (int ch = 0; ch < kChannels; ++ch) {
      if (p.at(0, ch).note == 0) key_off(p, 0, ch);
    }
  }
  // Every section sets the tempo and the level again: the sound bank may start the music at any
  // order.
  const Tempo t = tempo_for(s.beats_per_minute);
  p.at(0, kCrashChannel).effect = kEffectSpeed;
  p.at(0, kCrashChannel).param = static_cast<std::uint8_t>(t.speed);
  p.at(0, kOpenHatChannel).effect = kEffectSpeed;
  p.at(0, kOpenHatChannel).param = static_cast<std::uint8_t>(t.bpm);
  p.at(0, kHatChannel).effect = kEffectGlobalVolume;
  p.at(0, kHatChannel).param =
      static_cast<std::uint8_t>(std::lround(std::clamp(s.global_volume, 0, 64) * kUnderEffects));
  XmCell& last = p.at(kBars * kRowsPerBar - 1, kCrashChannel);
  last.effect = kEffectJump;
  last.param = static_cast<std::uint8_t>(next);
  return p;
}

}  // namespace quelt::soundgen
