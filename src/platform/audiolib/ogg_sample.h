#pragma once
// Ogg Vorbis sounds decoded whole, once, at the mixing rate; and a quick look at whether one
// would decode.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quelt::audiolib {

// 16 bits a sample, as the sound files were made: half the memory that floats would take, which
// for the game's effects at the mixing rate is 1.4 MB.
struct Pcm {
  static constexpr float kFullScale = 32767;
  int channels = 0;             // 1 or 2
  std::vector<int16_t> frames;  // interleaved
  size_t frame_count() const { return channels ? frames.size() / static_cast<size_t>(channels) : 0; }
};

// Nothing for a stream that is not Ogg Vorbis, is corrupt, ends before its last page, or holds
// no sound at all; `why`, when given, then says which in a few words ("truncated"). Streams of
// more than two channels keep their first two.
std::optional<Pcm> decode_ogg(const std::vector<char>& bytes, int rate, std::string* why = nullptr);

}  // namespace quelt::audiolib

namespace quelt::audiolib {

// Whether decode_ogg would take the stream, judged from its first headers, its page checksums and
// its length without decoding the sound. Only a stream whose pages are whole and checksummed but
// carry packets the decoder cannot read (or, chained, later headers it cannot read) passes here
// and fails to decode.
bool ogg_opens(const std::vector<char>& bytes);

}  // namespace quelt::audiolib
