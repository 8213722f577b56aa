#pragma once
// The "SetVolume" value of a cue: the player's volume V (0..100) scaled by the cue's own volume
// C (0..100, its integer part) onto the sound bank's 0..64: V × 64 × C / 10000, halves up, as decimal text.

#include <string>

#include "platform/movie/value.h"

namespace quelt::shell {

// "NaN" when the cue has no volume entry (`cue_entry` null) or either value is not a number;
// the host drops such a "SetVolume" and the sound keeps the volume it last had.
std::string volume_value(const movie::Value& volume, const movie::Value* cue_entry);

// The in-game option screens scale the music without a per-cue volume: V × 64 / 100, rounded.
std::string volume_value(const movie::Value& volume);

}  // namespace quelt::shell
