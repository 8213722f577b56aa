#include "game/rules/webs.h"

#include <gtest/gtest.h>

#include "game/rules/testing/scripted_random.h"
#include "game/rules/testing/test_boards.h"
#include "platform/movie/random.h"

namespace quelt::game {
namespace {

struct WebFixture : testing::Test {
  Board board = board_of(pattern_layout());
  LevelParams params;
  Events events;
  Webs webs;

  // Frames of the Gun phase until a web falls (at most `limit`); the frame count, or -1.
  int wait(movie::RandomSource& random, int limit) {
    for (int f = 1; f <= limit; ++f)
      if (webs.frame(board, params, random, events)) return f;
    return -1;
  }
};

TEST_F(WebFixture, NoUnplannedWebWithThreeOnTheBoard) {
  for (int i = 0; i < 3; ++i) board.at(i, i).web = Web::full;
  params.level = 2;  // rule R arms nothing on level 2
  params.web = 1.0;
  webs.begin(board, params.level);
  // Draws spread over the board: a web that fell against the rule would find a bug without one at
  // once, where draws of 0 would look for ever at the webbed corner.
  movie::SeededRandom r(3);
  EXPECT_EQ(wait(r, 1000), -1);
  EXPECT_EQ(webs.timer(), -1);
  EXPECT_EQ(board.webbed_count(), 3);
}

TEST_F(WebFixture, UnplannedWebEveryNinetyFrames) {
  params.level = 2;
  params.web = 0.5;
  webs.begin(board, params.level);
  ScriptedRandom r{50, 49, 1, 2};  // the first check misses, the second falls on [1][2]
  EXPECT_EQ(wait(r, 1000), 180);
  EXPECT_EQ(board.at(1, 2).web, Web::forming);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<WebFell>(events[0]).cell, (Cell{1, 2}));
  EXPECT_EQ(webs.cages(), 1);
  for (int f = 0; f < kWebFormFrames; ++f) form_webs(board);
  EXPECT_EQ(board.at(1, 2).web, Web::full);
}

TEST_F(WebFixture, PlannedTimerByRuleR) {
  struct Case {
    int level, webbed, timer;
  };
  for (const Case& c : {Case{3, 0, 400}, Case{3, 1, -1}, Case{4, 1, 380}, Case{15, 0, 160}, Case{16, 0, 140},
                        Case{30, 1, 140}, Case{4, 2, -1}, Case{2, 0, -1}}) {
    Board b = board_of(pattern_layout());
    for (int k = 0; k < c.webbed; ++k) b.at(k, 0).web = Web::full;
    webs.begin(b, c.level);
    EXPECT_EQ(webs.timer(), c.timer) << "level " << c.level << " with " << c.webbed << " webs";
  }
}

TEST_F(WebFixture, LevelThreePlannedWebAfterFourHundredFrames) {
  params.level = 3;
  params.base_web = 0.9;
  webs.begin(board, params.level);
  ScriptedRandom hit{89, 0, 0}, miss{90};
  EXPECT_EQ(wait(hit, 1000), 400);
  Board fresh = board_of(pattern_layout());
  board = fresh;
  webs.begin(board, params.level);
  EXPECT_EQ(wait(miss, 1000), -1);
}

}  // namespace
}  // namespace quelt::game
