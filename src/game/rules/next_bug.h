#pragma once
// The next bug: drawn once a turn from the level's probability row (or the built-in fallback),
// and the help when no move exists: the gun bug upgraded to a strong or a rainbow bug.

#include "game/rules/level_params.h"
#include "platform/movie/random.h"

namespace quelt::game {

inline constexpr int kFlyFrames = 16;  // into the slot, and from the slot into the gun

// The next bug for a turn of the level.
int draw_next_bug(const LevelParams& params, movie::RandomSource& random);

// The gun bug `code` (9 or less) made strong, or from the upgrade level on rainbow with chance 1/2.
int upgrade(int code, const LevelParams& params, movie::RandomSource& random);

}  // namespace quelt::game
