#pragma once

#include <vector>

#include "soundgen/dsp.h"

namespace quelt::soundgen {

// Mono Ogg Vorbis with a fixed stream serial: the same samples give the same bytes.
std::vector<unsigned char> encode_ogg(const Wave& samples, int rate = kRate);

}  // namespace quelt::soundgen
