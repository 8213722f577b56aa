#pragma once
// The movie's frame clock: every duration a rule waits for is counted in its frames.

namespace quelt::movie {

inline constexpr int kFramesPerSecond = 25;

}  // namespace quelt::movie
