#pragma once
// Draws given in advance, for tests and benchmarks that need one exact position: each draw takes
// the next value (kept below n), and 0 once the script is used up.

#include <deque>
#include <initializer_list>

#include "platform/movie/random.h"

namespace quelt::game {

class ScriptedRandom final : public movie::RandomSource {
 public:
  ScriptedRandom(std::initializer_list<int> values = {}) : values_(values) {}
  void then(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
  int draw(int n) override {
    if (values_.empty() || n <= 1) return 0;
    const int v = values_.front();
    values_.pop_front();
    return v < n ? v : n - 1;
  }

 private:
  std::deque<int> values_;
};

}  // namespace quelt::game
