/*
 * Feeds scripted draws to the bug drawing and counts the kinds that come out. Running through
 * every first draw in order gives exact counts instead of statistical ones, which pins the borders
 * between the kinds.
 */
#include "game/rules/next_bug.h"

#include <gtest/gtest.h>

#include <map>

#include "game/rules/board.h"
#include "game/rules/testing/scripted_random.h"

namespace quelt::game {
namespace {

// The kind of every draw r = 0 to 99 of a probability row.
std::map<std::string, int> split(const std::vector<double>& row) {
  LevelParams p;
  p.prob = row;
  std::map<std::string, int> kinds;
  for (int r = 0; r < 100; ++r) {
    // The second number is the colour draw of plain and strong bugs; 0 makes them 1 and 11.
    ScriptedRandom draws{r, 0};
    const int c = draw_next_bug(p, draws);
    kinds[code::strong(c) ? "strong" : c == 10 ? "rainbow" : c == 9 ? "universal" : c == 20 ? "destroying" : "plain"]++;
  }
  return kinds;
}

TEST(NextBug, ProbabilityRowsSplitInDoublePrecision) {
  // Draw 15 goes to the rainbow through rounding, which leaves 16 to 19 for the universal bug and
  // 20 to 39 for the destroying one.
  EXPECT_EQ(split({0.1, 0.05, 0.05, 0.2}),
            (std::map<std::string, int>{
                {"strong", 10}, {"rainbow", 6}, {"universal", 4}, {"destroying", 20}, {"plain", 60}}));
  EXPECT_EQ(split({0.1, 0, 0, 0}), (std::map<std::string, int>{{"strong", 10}, {"plain", 90}}));
}

TEST(NextBug, FallbackOffersEachBugFromItsLevel) {
  LevelParams p;
  p.level = 3;
  p.rainbow_lev = 4;
  p.universal_lev = 6;
  p.destroyer_lev = 16;
  auto kinds = [&](int level) {
    p.level = level;
    std::map<int, int> k;
    // 87 is the widest range. At level 3 the range is 75, so the 12 draws from 75 to 86 all repeat
    // the top value, a strong bug: 15 + 12 = 27.
    for (int r = 0; r < 87; ++r) {
      ScriptedRandom draws{r, 0};
      const int c = draw_next_bug(p, draws);
      // Strong bugs are gathered under 11 and plain ones under 1; the others keep their own codes.
      k[code::strong(c) ? 11 : c <= 8 ? 1 : c]++;
    }
    return k;
  };
  // Before the rainbow's level r runs 1 to 75 (a draw past 74 is kept at 74): 15 in 75 strong.
  EXPECT_EQ(kinds(3), (std::map<int, int>{{1, 60}, {11, 27}}));
  // The widths follow the bands: 1 to 60, 61 to 75, 76 to 81, 82 to 84 and 85 to 87.
  EXPECT_EQ(kinds(16), (std::map<int, int>{{1, 60}, {11, 15}, {10, 6}, {9, 3}, {20, 3}}));
  p.destroyer_lev.reset();  // a missing key counts as reached
  // Level 1 is below the rainbow's 4 and the universal's 6, yet the open destroying level alone
  // gives the full range.
  EXPECT_EQ(kinds(1)[20], 3);
}

TEST(NextBug, UpgradeLevels) {
  LevelParams p;
  struct Case {
    Mode mode;
    int level;
    int draw;
    int code;
    int expected;
  };
  // The cases stand on both sides of each limit, 5 for the adventure and 6 for the endless game.
  // Above it a draw of 0 gives the rainbow and 1 the strong bug; at or below it the draw is not
  // used, and even the universal 9 becomes 19.
  for (const Case& c :
       {Case{Mode::adventure, 5, 0, 3, 13}, Case{Mode::adventure, 6, 0, 3, 10}, Case{Mode::adventure, 6, 1, 3, 13},
        Case{Mode::endless, 6, 0, 3, 13}, Case{Mode::endless, 7, 0, 3, 10}, Case{Mode::adventure, 1, 0, 9, 19}}) {
    p.mode = c.mode;
    p.level = c.level;
    ScriptedRandom r{c.draw};
    EXPECT_EQ(upgrade(c.code, p, r), c.expected) << "level " << c.level << " code " << c.code;
  }
}

}  // namespace
}  // namespace quelt::game
