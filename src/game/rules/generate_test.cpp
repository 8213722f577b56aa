/*
 * Checks board generation with scripted draws where exact cells matter and with seeded ones where
 * only the counts do. A script has to follow the order in which `generate` draws, which is why
 * `board_draws` supplies the pattern, the 160 swaps and the symmetry first.
 */
#include "game/rules/generate.h"

#include <gtest/gtest.h>

#include "game/rules/group_search.h"
#include "game/rules/testing/scripted_random.h"
#include "platform/movie/random.h"

namespace quelt::game {
namespace {

// Pattern m, the identity permutation (every swap of a position with itself), symmetry t.
ScriptedRandom board_draws(int m, int t) {
  // Each pair {3, 3} makes both swap positions 4, so the colours stay as the pattern has them.
  ScriptedRandom r{m};
  for (int s = 0; s < 160; ++s) r.then({3, 3});
  r.then({t});
  return r;
}

TEST(Generate, SymmetryFourIsThePatternTransposed) {
  ScriptedRandom r = board_draws(2, 4);
  Board b;
  generate(b, r, 0, 0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_EQ(b.at(i, j).code, matrix[2][j][i]) << i << "," << j;
}

// Renaming the colours keeps equal bugs equal and different ones different, so the identity
// permutation stands for every other one.
TEST(Generate, EveryPatternUnderEverySymmetryHasNoGroup) {
  GroupSearch search;
  for (int m = 0; m < 4; ++m)
    for (int t = 0; t < 6; ++t) {
      ScriptedRandom r = board_draws(m, t);
      Board b;
      generate(b, r, 0, 0);
      EXPECT_EQ(search.check_balls(b), 0) << "pattern " << m << " symmetry " << t;
      EXPECT_TRUE(b.full());
    }
}

TEST(Generate, PermutationIsMadeAfreshAndKeepsZero) {
  movie::SeededRandom r(7);
  // Both come from one generator in turn, so the second continues where the first stopped.
  const auto a = make_bswap(r), b = make_bswap(r);
  EXPECT_EQ(a[0], 0);
  EXPECT_NE(a, b);
  auto sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Generate, ThreeBombsNeverLandOnTheSameBug) {
  ScriptedRandom r = board_draws(0, 0);
  // These use up the 36 rotation draws, so that the pairs below go to the bombs.
  for (int k = 0; k < 36; ++k) r.then({0});  // rotations
  // Cell [1][1] drawn three times in a row, then [2][3], then [1][1] again, then [4][0].
  r.then({1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 4, 0});
  Board b;
  // The first bomb takes [1][1]; the second rejects it twice and takes [2][3]; the third rejects
  // it once more and takes [4][0].
  generate(b, r, 3, 0);
  EXPECT_EQ(b.bomb_count(), 3);
  EXPECT_EQ(b.at(1, 1).code, matrix[0][1][1] + 20);
  EXPECT_TRUE(b.at(1, 1).bomb);
  EXPECT_EQ(b.at(2, 3).code, matrix[0][2][3] + 20);
  EXPECT_EQ(b.at(4, 0).code, matrix[0][4][0] + 20);
}

TEST(Generate, RestoredWebsAreFullAtOnceAndDistinct) {
  movie::SeededRandom r(3);
  Board b;
  generate(b, r, 2, 5);
  EXPECT_EQ(b.webbed_count(), 5);
  EXPECT_EQ(b.bomb_count(), 2);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_NE(b.at(i, j).web, Web::forming);
}

}  // namespace
}  // namespace quelt::game
