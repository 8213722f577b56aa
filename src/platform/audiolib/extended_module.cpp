#include "platform/audiolib/extended_module.h"

#include <cstring>

namespace quelt::audiolib {

namespace {

constexpr char kMagic[] = "Extended Module: ";
constexpr uint64_t kHeaderSizeAt = 60;  // the header's own size counts from here
constexpr uint64_t kCountsEnd = 76;     // orders, restart, channels, patterns, instruments, flags

// A little-endian field, or 0 past the end of the bytes.
uint32_t field(const std::vector<char>& bytes, uint64_t at, int width) {
  uint32_t v = 0;
  for (int k = width - 1; k >= 0; --k) {
    const uint64_t i = at + static_cast<uint64_t>(k);
    v = v << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0u);
  }
  return v;
}

}  // namespace

bool is_extended_module(const std::vector<char>& bytes) {
  constexpr size_t kLength = sizeof kMagic - 1;
  return bytes.size() >= kLength && std::memcmp(bytes.data(), kMagic, kLength) == 0;
}

bool extended_module_out_of_bounds(const std::vector<char>& bytes) {
  if (bytes.size() < kCountsEnd) return true;
  const uint32_t orders = field(bytes, 64, 2), channels = field(bytes, 68, 2), patterns = field(bytes, 70, 2),
                 instruments = field(bytes, 72, 2);
  return orders > 256 || channels > 64 || patterns > 256 || instruments > 256;
}

uint64_t extended_module_extent(const std::vector<char>& bytes) {
  const uint64_t size = bytes.size();
  // A header that would start where the bytes have ended is missing: the module is longer.
  const auto missing = [size](uint64_t at) { return at >= size; };
  uint64_t at = kHeaderSizeAt + field(bytes, kHeaderSizeAt, 4);
  const uint32_t patterns = field(bytes, 70, 2), instruments = field(bytes, 72, 2);
  // A pattern: the length of its header (which counts itself), then its packed cells, whose byte
  // count the header holds at its seventh byte.
  for (uint32_t p = 0; p < patterns; ++p) {
    if (missing(at)) return at + 1;
    at += field(bytes, at, 4) + field(bytes, at + 7, 2);
  }
  // An instrument: its header (the length at its start counts itself), with the number of its
  // samples at byte 27 and the size of each sample's header at byte 29; then the samples'
  // headers, each starting with the length of its sound in bytes; then those sounds.
  for (uint32_t i = 0; i < instruments; ++i) {
    if (missing(at)) return at + 1;
    const uint64_t start = at;
    const uint32_t samples = field(bytes, start + 27, 2);
    const uint32_t sample_header = samples ? field(bytes, start + 29, 4) : 0;
    at += field(bytes, start, 4);
    uint64_t sounds = 0;
    for (uint32_t s = 0; s < samples; ++s, at += sample_header) {
      if (missing(at)) return at + 1;
      sounds += field(bytes, at, 4);
    }
    at += sounds;
  }
  return at;
}

}  // namespace quelt::audiolib
