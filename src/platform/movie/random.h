#pragma once
// The movie's only source of chance: uniform integer draws, injected so that a seed reproduces
// a whole game.

#include <cstdint>

namespace quelt::movie {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [0, n); 0 when n <= 1.
  virtual int draw(int n) = 0;
};

// xoshiro256** seeded through splitmix64: the same seed gives the same draws on every machine.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed);
  int draw(int n) override;

 private:
  uint64_t next();
  uint64_t s_[4];
};

}  // namespace quelt::movie
