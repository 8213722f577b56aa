/*
 * Expands one seed into four words of state, steps that state for each raw 64-bit number and
 * reduces such numbers to a range without bias.
 */
#include "platform/movie/random.h"

namespace quelt::movie {

namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
  for (auto& s : s_) s = splitmix64(seed);
}

uint64_t SeededRandom::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int SeededRandom::draw(int n) {
  // Returns before next(), so such a draw leaves the sequence where it was.
  if (n <= 1) return 0;
  // Rejection keeps every value equally likely.
  const uint64_t range = static_cast<uint64_t>(n);
  // The largest multiple of range not above UINT64_MAX: for 7 it is 2^64 - 2, so the two highest
  // values are drawn again.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t x;
  do x = next();
  while (x >= limit);
  return static_cast<int>(x % range);
}

}  // namespace quelt::movie
