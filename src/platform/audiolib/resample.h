#pragma once
// Sample-rate conversion done once, when a sample is loaded, so mixing is a plain sum.

#include <vector>

namespace quelt::audiolib {

// Interleaved frames of `channels` channels from rate `from` to rate `to`, band-limited to the
// lower of the two rates (windowed sinc), so a downsampled sound does not alias.
std::vector<float> resample(const std::vector<float>& frames, int channels, int from, int to);

}  // namespace quelt::audiolib
