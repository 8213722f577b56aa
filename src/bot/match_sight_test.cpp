#include "bot/match_sight.h"

#include <gtest/gtest.h>

#include "game/rules/generate.h"
#include "game/rules/group_search.h"
#include "game/rules/move_scan.h"
#include "game/rules/shot.h"

namespace quelt::bot {
namespace {

// Boards without groups, from the game's own patterns with bugs changed at random into every
// kind there is (universal, strong, bombs, landed destroying bugs, webs): wherever the glance
// says no, the rules' trial push finds no group either.
TEST(MatchSight, NeverPassesOverALineTheRulesWouldAllow) {
  movie::SeededRandom random(17);
  game::GroupSearch search;
  constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 19, 24, 35};
  int boards = 0, passed_over = 0;
  while (boards < 2000) {
    game::Board b;
    game::generate(b, random, random.draw(3), random.draw(3));
    for (int k = random.draw(8); k > 0; --k) b.at(random.draw(6), random.draw(6)).code = kKinds[random.draw(13)];
    if (search.check_balls(b) != 0) continue;
    ++boards;
    for (int code : {1 + random.draw(8), game::code::universal}) {
      for (int e = 0; e < game::kEntries; ++e) {
        const game::Aim aim = game::scan_entry(e, 6);
        if (may_match(b, aim, code)) continue;
        ++passed_over;
        ASSERT_EQ(game::trial_push(b, search, aim, code), 0) << "code " << code << " entry " << e;
        game::Board pushed = b;
        game::commit_push(pushed, {aim, code, 1, code, 0}, random);
        ASSERT_FALSE(may_group(pushed, aim));
      }
    }
  }
  // The glance is worth having: most lines of a settled board make no group.
  EXPECT_GT(passed_over, boards * 10);
}

}  // namespace
}  // namespace quelt::bot
