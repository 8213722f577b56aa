#pragma once

#include <string>
#include <vector>

#include "soundgen/dsp.h"

namespace quelt::soundgen {

struct Effect {
  std::string file;  // the name the sound bank looks for under "Sounds/"
  Wave wave;         // mono, kRate, finished: clean edges, common loudness
};

// The game's 29 effects, in the order of the cue table.
std::vector<Effect> make_effects();

}  // namespace quelt::soundgen
