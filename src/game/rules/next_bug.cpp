/*
 * Draws the code of the next bug and upgrades the gun bug when no move exists. The first draw
 * picks the kind, from the level's probability row or from fixed bands when the row is absent or
 * empty. Plain and strong bugs take a second draw for their colour, so how many random numbers a
 * turn uses depends on the kind.
 */
#include "game/rules/next_bug.h"

#include "game/rules/board.h"

namespace quelt::game {

namespace {
int plain(movie::RandomSource& random) { return 1 + random.draw(COLORS_COUNT); }

int from_row(const std::vector<double>& row, movie::RandomSource& random) {
  // A short row is read as if filled up with zeros.
  const auto p = [&](size_t k) { return k < row.size() ? row[k] : 0.0; };
  // Summed in this order in double precision: 0.1 + 0.05 is a hair above 0.15.
  const double tot = ((p(0) + p(1)) + p(2)) + p(3);
  const int r = random.draw(100);
  if (!(r < tot * 100)) return plain(random);
  // At r = 15 in a row starting 0.1, 0.05, x is 0.15 and falls just under the sum, so the rainbow
  // gets six draws, 10 to 15, not five. Regrouping the sums could shift such borders.
  const double x = r * 0.01;
  if (x < p(0)) return 10 + plain(random);
  if (x < p(0) + p(1)) return code::rainbow;
  if (x < (p(0) + p(1)) + p(2)) return code::universal;
  return code::destroying;
}

bool reached(const LevelParams& params, const std::optional<double>& lev) { return !lev || params.level >= *lev; }

int fallback(const LevelParams& params, movie::RandomSource& random) {
  // The range only widens at its top end, so a kind not yet offered lies beyond it. The highest
  // kind is tested first: once the destroying bug is reached, all bands are open whatever the
  // other two levels say.
  const int rng = reached(params, params.destroyer_lev)   ? 87
                  : reached(params, params.universal_lev) ? 84
                  : reached(params, params.rainbow_lev)   ? 81
                                                          : 75;
  const int r = 1 + random.draw(rng);
  if (r > 84) return code::destroying;
  if (r > 81) return code::universal;
  if (r > 75) return code::rainbow;
  if (r > 60) return 10 + plain(random);
  return plain(random);
}
}  // namespace

int draw_next_bug(const LevelParams& params, movie::RandomSource& random) {
  if (params.prob && !params.prob->empty()) return from_row(*params.prob, random);
  return fallback(params, random);
}

int upgrade(int code, const LevelParams& params, movie::RandomSource& random) {
  const int strong_until = params.mode == Mode::endless ? 6 : 5;
  // The coin is drawn only above the limit, so lower levels use up no random number here.
  if (params.level > strong_until && random.draw(2) == 0) return code::rainbow;
  return code + 10;
}

}  // namespace quelt::game
