#pragma once

// Turns a section of a tune written as chords, a melody and a groove into one pattern of the
// module. A bar is 16 rows (sixteenth notes); a section is 16 bars, the 256 rows a pattern holds.

#include <cstdint>
#include <string>
#include <vector>

#include "soundgen/xm_writer.h"

namespace quelt::soundgen {

constexpr int kRowsPerBar = 16;
constexpr int kBars = 16;
constexpr int kChannels = 12;

// One bar of accompaniment, 16 steps a line.
//   drums: 'x' accented hit, 'o' soft hit, '.' nothing
//   bass:  'R' root, '5' fifth, 'O' octave, '3' third, '7' seventh, '-' let go, '.' hold
//   arp:   '0'..'7' the chord's tones counted upwards from the arp's base note, '.' nothing
struct Groove {
  std::string kick, snare, hat, open_hat, bass, arp;
};

struct Part {
  std::uint8_t instrument = 0;  // 0: the part is silent
  int volume = 48;              // 0..64
  int transpose = 0;            // semitones
};

struct Score {
  std::string name;
  double beats_per_minute = 120;
  std::vector<std::string> chords;  // one a bar: "Am", "F", "Bbmaj7", "G7", "Dm7", "Csus4"...
  // Tokens "A4/4" (note, octave, length in rows) and "r/2" (rest); the bars follow each other.
  std::string melody;
  Part lead, doubling, arp, pad, bass;
  int arp_base = 60;  // MIDI note the arp's tones are counted from
  int drum_volume = 48;
  Groove first_half, second_half;     // bars 1-8 and 9-16
  std::string fill_kick, fill_snare;  // replace the drums' lines in bars 8 and 16
  bool crash = false;                 // on the first beat of each half
  int global_volume = 48;             // 0..64, balances the tunes against each other
  int swing_ticks = 0;                // how late the off-beat eighths come: a lilt
};

struct Tempo {
  int speed;  // ticks a row
  int bpm;    // the module's tempo: a tick lasts 2.5 / bpm seconds
};
Tempo tempo_for(double beats_per_minute);

// The pitch classes of a chord named as in `Score::chords`, root first.
std::vector<int> chord_tones(const std::string& name);

// The pattern for `score`, going on to order `next` from its last row. The section a tune is
// entered at (`entry`) also lets go of whatever another tune left sounding.
XmPattern compose(const Score& score, int next, bool entry);

}  // namespace quelt::soundgen
