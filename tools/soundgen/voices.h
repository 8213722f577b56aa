#pragma once

// Small sounding parts shared by the effect recipes.

#include <cstdint>

#include "soundgen/dsp.h"

namespace quelt::soundgen {

// A bell or mallet by phase modulation: the brightness fades faster than the tone.
Wave bell(double hz, double seconds, double decay, double brightness, double ratio = 3.5);
// A sine sweeping exponentially from `from` to `to` Hz over `sweep` seconds: kicks, thumps, pops.
Wave thump(double from, double to, double sweep, double decay, double seconds);
// A warm lead note: a few harmonics with a gentle vibrato that comes in late.
Wave lead(double hz, double seconds, double attack, double release, int harmonics);
// Noise through a band-pass whose centre moves exponentially from `from` to `to` Hz.
Wave noise_sweep(double from, double to, double q, double seconds, double attack, double decay, std::uint64_t seed);
// Sparse crackle: random clicks through a band-pass, thinning out over `seconds`.
Wave crackle(double density, double centre, double seconds, std::uint64_t seed);

}  // namespace quelt::soundgen
