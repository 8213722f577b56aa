#pragma once

// A tune is several sections of 16 bars, each a pattern of its own. The verse is written by
// hand; the other sections are made from it, so every tune keeps its key, its instruments and
// its character while its melody, harmony, bass and drums move on.

#include <cstdint>
#include <string>
#include <vector>

#include "soundgen/composer.h"

namespace quelt::soundgen {

// What a tune adds to its verse for the sections made from it. A rhythm is four bars of note
// lengths in rows, "4 2 2 8", a rest written "r4"; the melody's phrases repeat it while its
// notes are drawn anew from the chords.
struct Form {
  std::vector<std::string> chorus_rhythm;
  std::vector<std::string> bridge_rhythm;
  Part chorus_lead;    // the voice that sings the chorus
  Part bridge_lead;    // the voice of the quieter bridge
  std::uint64_t seed;  // the drawn melodies; fixed, so every build writes the same tune
};

// Verse, chorus, the verse again in other colours, a bridge over slower chords, and the chorus
// once more, fuller; the last leads back into the first.
std::vector<Score> sections(const Score& verse, const Form& form);

// A melody over `chords` (one a bar) in the rhythm of `rhythm` (one line a bar, repeated): chord
// tones on the beats, steps between them, rising through the first half of each four-bar phrase
// and falling through the second, around `centre` (MIDI). Written as `Score::melody`.
std::string draw_melody(const std::vector<std::string>& chords, const std::vector<std::string>& rhythm, int centre,
                        std::uint64_t seed);

}  // namespace quelt::soundgen
