#include "beam.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

#include "logic/levels.h"

namespace quelt::logic_solver {

namespace {
using board::Side;
using logic::kSize;
constexpr uint16_t kMask = 0x3FF;

struct Pos {
  std::array<uint16_t, kSize> cols{};  // bit j: row j holds a value-1 bug
  std::array<uint16_t, kSize> rows{};  // bit i: column i holds a value-1 bug
  uint64_t queue = 0;                  // bit k: queue entry k is value 1
  bool operator==(const Pos&) const = default;
};

struct PosHash {
  size_t operator()(const Pos& p) const {
    uint64_t h = p.queue * 0x9E3779B97F4A7C15ull;
    for (uint16_t c : p.cols) h = (h ^ c) * 0x100000001B3ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

// The shots still needed to build one line from one of its ends, on its own.
struct LineCost {
  std::array<uint8_t, 1024> cost;
  explicit LineCost(uint16_t target) {
    for (unsigned cur = 0; cur < 1024; ++cur) {
      int best = kSize;
      for (int k = 0; k <= kSize && k < best; ++k) {
        const unsigned keep = kMask & ~((1u << k) - 1);  // shots from the low end fill bits below k
        if ((((cur << k) ^ target) & keep) == 0) best = std::min(best, k);
        const unsigned keep_hi = (1u << (kSize - k)) - 1;
        if ((((cur >> k) ^ target) & keep_hi) == 0) best = std::min(best, k);
      }
      cost[cur] = static_cast<uint8_t>(best);
    }
  }
};

struct Level {
  int queue_len = 0;
  std::array<uint16_t, kSize> target_cols{}, target_rows{};
  std::vector<LineCost> col_cost, row_cost;
};

int estimate(const Level& lv, const Pos& p) {
  int c = 0, r = 0;
  for (int i = 0; i < kSize; ++i) {
    c += lv.col_cost[static_cast<size_t>(i)].cost[p.cols[static_cast<size_t>(i)]];
    r += lv.row_cost[static_cast<size_t>(i)].cost[p.rows[static_cast<size_t>(i)]];
  }
  return std::min(c, r);
}

int mismatch(const Level& lv, const Pos& p) {
  int m = 0;
  for (size_t i = 0; i < kSize; ++i) m += __builtin_popcount(p.cols[i] ^ lv.target_cols[i]);
  return m;
}

void set_bit(uint16_t& w, int bit, unsigned v) { w = static_cast<uint16_t>((w & ~(1u << bit)) | (v << bit)); }

// Shoots queue entry 0 into the line; low end = column 0 / row 0.
void shoot(const Level& lv, Pos& p, Side side, int line) {
  const unsigned v = p.queue & 1;
  const bool row = side == Side::left || side == Side::right;
  uint16_t& w = row ? p.rows[static_cast<size_t>(line)] : p.cols[static_cast<size_t>(line)];
  unsigned pushed;
  if (side == Side::left || side == Side::top) {
    pushed = (w >> 9) & 1;
    w = static_cast<uint16_t>(((w << 1) | v) & kMask);
  } else {
    pushed = w & 1;
    w = static_cast<uint16_t>((w >> 1) | (v << 9));
  }
  for (int k = 0; k < kSize; ++k) {
    if (row) set_bit(p.cols[static_cast<size_t>(k)], line, (w >> k) & 1);
    else set_bit(p.rows[static_cast<size_t>(k)], line, (w >> k) & 1);
  }
  p.queue = (p.queue >> 1) | (static_cast<uint64_t>(pushed) << (lv.queue_len - 1));
}

// The first six entries turned r times: entry r comes to the front.
uint64_t rotate(uint64_t q, int r) {
  const uint64_t six = q & 63, rest = q & ~uint64_t{63};
  return rest | (((six >> r) | (six << (6 - r))) & 63);
}

// Every position one shot on: with the nearest queue entry of each value among the first six, or
// with every one of them.
template <class F>
void for_each_child(const Level& lv, const Pos& p, bool every_rotation, F&& f) {
  const Side sides[] = {Side::left, Side::right, Side::top, Side::bottom};
  bool seen_value[2] = {false, false};
  for (int r = 0; r < 6; ++r) {
    const unsigned v = (p.queue >> r) & 1;
    if (!every_rotation && seen_value[v]) continue;
    seen_value[v] = true;
    const uint64_t q = rotate(p.queue, r);
    for (Side s : sides)
      for (int line = 0; line < kSize; ++line) {
        Pos c = p;
        c.queue = q;
        shoot(lv, c, s, line);
        f(c, logic::Move{r, s, line});
      }
  }
}

// How promising a position looks, lower first: the line estimate, then the misplaced bugs; or,
// with a weight, the two mixed as weight * estimate + misplaced.
uint64_t value(const Level& lv, const Pos& p, int weight) {
  const auto h = static_cast<uint64_t>(estimate(lv, p));
  const auto m = static_cast<uint64_t>(mismatch(lv, p));
  return weight == 0 ? h * 128 + m : static_cast<uint64_t>(weight) * h + m;
}

struct Node {
  Pos pos;
  int parent;
  logic::Move move;
  uint64_t score;
};
}  // namespace

SearchResult beam_search(int level, int width, int max_depth, bool every_rotation, int weight, uint64_t seed) {
  const logic::LevelDef& def = logic::level_def(level);
  Level lv;
  Pos start;
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j)
      if (logic::target(def, i, j)) {
        lv.target_cols[static_cast<size_t>(i)] |= static_cast<uint16_t>(1u << j);
        lv.target_rows[static_cast<size_t>(j)] |= static_cast<uint16_t>(1u << i);
        ++lv.queue_len;
      }
  for (size_t i = 0; i < kSize; ++i) {
    lv.col_cost.emplace_back(lv.target_cols[i]);
    lv.row_cost.emplace_back(lv.target_rows[i]);
  }
  start.queue = (lv.queue_len == 64) ? ~uint64_t{0} : ((uint64_t{1} << lv.queue_len) - 1);

  SearchResult result;
  std::vector<std::vector<Node>> layers;
  layers.push_back({Node{start, -1, {}, 0}});
  for (int depth = 0; depth < max_depth; ++depth) {
    const std::vector<Node>& cur = layers.back();
    std::vector<Node> next;
    std::unordered_set<Pos, PosHash> seen;
    for (size_t n = 0; n < cur.size(); ++n) {
      bool solved = false;
      for_each_child(lv, cur[n].pos, every_rotation, [&](const Pos& c, const logic::Move& m) {
        ++result.expanded;
        if (solved || !seen.insert(c).second) return;
        const uint64_t score = value(lv, c, weight);
        const uint64_t tie = (PosHash{}(c) ^ seed) * 0x9E3779B97F4A7C15ull >> 44;
        next.push_back(Node{c, static_cast<int>(n), m, score << 20 | tie});
        solved = c.cols == lv.target_cols;
      });
      if (!solved) continue;
      layers.push_back({next.back()});
      for (int d = static_cast<int>(layers.size()) - 1, at = 0; d > 0; --d) {
        const Node& node = layers[static_cast<size_t>(d)][static_cast<size_t>(at)];
        result.moves.push_back(node.move);
        at = node.parent;
      }
      std::reverse(result.moves.begin(), result.moves.end());
      return result;
    }
    if (next.size() > static_cast<size_t>(width)) {
      std::nth_element(next.begin(), next.begin() + width, next.end(),
                       [](const Node& a, const Node& b) { return a.score < b.score; });
      next.resize(static_cast<size_t>(width));
    }
    layers.push_back(std::move(next));
  }
  return result;
}

}  // namespace quelt::logic_solver
