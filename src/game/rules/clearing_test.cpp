/*
 * Plays single clearing steps on hand-made boards and checks which cells empty, which bombs go off
 * and at what blast level, what is scored and how many frames it takes. `Step` holds the board,
 * the search, scripted draws and the score bar; a test fills `cells`, calls `begin` and then `run`
 * to reach the end of the animations. Neither gravity nor the refill runs here, so a cell that the
 * step empties stays empty and can be counted.
 */
#include "game/rules/clearing.h"

#include <gtest/gtest.h>

#include "game/rules/testing/scripted_random.h"
#include "game/rules/testing/test_boards.h"

namespace quelt::game {
namespace {

// `ctx` is built from `random`, `events` and `bar`, so it has to be declared after them.
struct Step {
  std::vector<int> cells = std::vector<int>(36, 0);
  Board board;
  GroupSearch search;
  ScriptedRandom random;
  Events events;
  ScoreBar bar;
  PlayContext ctx{random, events, bar};
  ClearingStep step;
  bool bombexplode = false;
  std::vector<int> bomb_levels;  // of every explosion, in order

  // Set by `load`, so that `begin` does not rebuild the board over webs a test has put on it.
  bool loaded = false;

  void load() {
    board = board_of(cells);
    loaded = true;
  }
  ClearingStep::Found begin(int destroy = 0, bool instant = false) {
    if (!loaded) load();
    bar.start_level(0, 300, 0.033, true);
    const auto found = step.begin(board, search, destroy, instant, bombexplode, ctx);
    collect();
    return found;
  }
  // Frames until the step is over; how many it took.
  int run() {
    int frames = 0;
    // The count includes the frame that ends the step; the limit of 200 keeps a step that never
    // ends from hanging the test.
    for (bool over = false; !over && frames < 200; ++frames) {
      over = step.frame(board, bombexplode, ctx);
      collect();
    }
    return frames;
  }
  void collect() {
    // Emptying the list after reading it keeps an explosion from being counted again on the next
    // frame.
    for (const Event& e : events)
      if (const auto* b = std::get_if<BombExploded>(&e)) bomb_levels.push_back(b->level);
    events.clear();
  }
  int empty_cells() const {
    int n = 0;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) n += board.at(i, j).empty();
    return n;
  }
};

TEST(Clearing, AStepClearingFourScoresTenAndLeavesOneBomb) {
  Step s;
  for (int i = 0; i < 4; ++i) put(s.cells, i, 0, 2);
  EXPECT_EQ(s.begin().cleared, 4);
  // Four bugs score 1 + 2 + 3 + 4.
  EXPECT_EQ(s.bar.score(), 10);
  EXPECT_TRUE(s.board.at(3, 0).bomb) << "the seed is a bomb from this step on";
  EXPECT_EQ(s.board.at(3, 0).code, 2) << "its code changes when its animation ends";
  EXPECT_EQ(s.run(), 15);
  EXPECT_EQ(s.board.at(3, 0).code, 22);
  EXPECT_TRUE(s.board.at(0, 0).empty() && s.board.at(1, 0).empty() && s.board.at(2, 0).empty());
}

TEST(Clearing, AnLOfFiveRedBugsLeavesARedBombOnItsFourthCell) {
  Step s;
  for (auto [i, j] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}) put(s.cells, i, j, 1);
  s.load();
  s.board.at(2, 3).web = Web::full;
  // The board is loaded already, so this keeps the web set above.
  s.begin();
  s.run();
  EXPECT_EQ(s.empty_cells(), 35);
  EXPECT_EQ(s.board.at(2, 3).code, 21);
  EXPECT_FALSE(s.board.at(2, 3).webbed());
}

TEST(Clearing, EndlessSeedIsABombAtOnce) {
  Step s;
  // The visit runs along the row from [0][0] and reaches the 9 fourth, which makes it the seed.
  for (int i = 0; i < 4; ++i) put(s.cells, i, 0, 9 - 6 * (i != 3));  // 3 3 3 9
  s.begin(0, true);
  EXPECT_EQ(s.board.at(3, 0).code, 23) << "a universal seed takes its group's colour";
  EXPECT_TRUE(s.board.at(3, 0).bomb);
}

TEST(Clearing, UniversalBetweenTwoPairsClearsFive) {
  Step s;
  int k = 0;
  for (int c : {1, 1, 9, 4, 4}) put(s.cells, k++, 0, c);
  // The search counts the 9 in both groups, 3 + 3 = 6, but it leaves the board once.
  EXPECT_EQ(s.begin().cleared, 5);
  s.run();
  // Both groups hold three bugs, so neither has a fourth to leave behind as a bomb.
  EXPECT_EQ(s.empty_cells(), 36);
}

TEST(Clearing, BombChainsGoByBlastLevel) {
  Step s;
  put(s.cells, 0, 2, 1);
  put(s.cells, 1, 2, 1);
  put(s.cells, 2, 2, 21);  // a red bomb in a red group
  put(s.cells, 1, 1, 25);  // two bombs next to it
  put(s.cells, 3, 3, 26);
  put(s.cells, 0, 0, 27);  // and one next to each of those
  put(s.cells, 4, 4, 28);
  // The step itself sets off [2][2]; that blast reaches [1][1] and [3][3] at level 2, and theirs
  // reach [0][0] and [4][4] at level 3.
  s.begin();
  EXPECT_EQ(s.bomb_levels, std::vector<int>{1});
  EXPECT_TRUE(s.bombexplode);
  EXPECT_EQ(s.step.inaction(), 1);
  EXPECT_EQ(s.run(), 45) << "three waves of 15-frame blasts";
  EXPECT_EQ(s.bomb_levels, (std::vector<int>{1, 2, 2, 3, 3}));
  EXPECT_EQ(s.empty_cells(), 36);
  EXPECT_EQ(s.bar.score(), 1 + 2 + 3 + 4 + 5 + 6 + 7) << "two bugs, then five bombs as their blasts end";
}

TEST(Clearing, CornerBombClearsTheThreeCellsOnTheBoardWebsOrNot) {
  Step s;
  // Sevens and eights alternate like a chessboard, so no two neighbours match and no group can
  // form.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) put(s.cells, i, j, 7 + (i + j) % 2);
  put(s.cells, 0, 0, 21);
  const auto found = s.begin(1);  // a destroying shot of colour 1 sets it off
  EXPECT_EQ(found.groups, 0);
  EXPECT_EQ(found.cleared, 1);
  s.run();
  // The bomb and its neighbours [1][0], [0][1] and [1][1]; the rest of its blast falls off the
  // board.
  EXPECT_EQ(s.empty_cells(), 4);
  EXPECT_TRUE(s.board.at(1, 1).empty());
  EXPECT_EQ(s.bar.score(), 10);
}

TEST(Clearing, ADestroyedBugIsClearedAsOneOfAGroup) {
  Step s;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) put(s.cells, i, j, 7 + (i + j) % 2);
  put(s.cells, 2, 2, 31);  // the landed destroying bug of colour 1
  put(s.cells, 4, 4, 1);
  // The sound is the draw plus one, so these become the sounds 2 and 3 below.
  s.random.then({1, 2});
  s.load();
  // Called directly, because `Step::begin` would empty the events that are checked below.
  const auto found = s.step.begin(s.board, s.search, 1, false, s.bombexplode, s.ctx);
  EXPECT_EQ(found.cleared, 2);
  // Three events for each of the two bugs; asserted first, since the indexing below needs them to
  // be there.
  ASSERT_EQ(s.events.size(), 6u);
  EXPECT_TRUE(std::holds_alternative<BugDestroyed>(s.events[0]));
  EXPECT_TRUE(std::holds_alternative<Scored>(s.events[1]));
  ASSERT_TRUE(std::holds_alternative<BugCleared>(s.events[2]));
  EXPECT_EQ(std::get<BugCleared>(s.events[2]).cell, (Cell{2, 2}));
  EXPECT_EQ(std::get<BugCleared>(s.events[2]).colour, 1) << "the landed destroying bug bursts in its colour";
  EXPECT_EQ(std::get<BugCleared>(s.events[2]).chain, 2) << "the sound drawn for it";
  ASSERT_TRUE(std::holds_alternative<BugCleared>(s.events[5]));
  EXPECT_EQ(std::get<BugCleared>(s.events[5]).cell, (Cell{4, 4}));
  EXPECT_EQ(std::get<BugCleared>(s.events[5]).chain, 3);
}

TEST(Clearing, BlastReachesThroughAWeb) {
  Step s;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) put(s.cells, i, j, 7 + (i + j) % 2);
  put(s.cells, 3, 3, 22);
  s.load();
  s.board.at(3, 4).web = Web::full;
  s.begin(2);
  s.run();
  // The full 3 x 3 block round [3][3], the webbed [3][4] included.
  EXPECT_EQ(s.empty_cells(), 9);
}

}  // namespace
}  // namespace quelt::game
