/*
 * Runs the move scan frame by frame and compares it with trial pushes made directly on the same
 * board. The scan needs eight frames for 24 entries and a ninth to report, so each test steps
 * through the eight before it looks at the outcome.
 */
#include "game/rules/move_scan.h"

#include <gtest/gtest.h>

#include "game/rules/shot.h"
#include "game/rules/testing/test_boards.h"

namespace quelt::game {
namespace {

// The quotient picks the side and the remainder the line: 7 = 1 x 6 + 1 is the second side, right,
// at row 1.
TEST(MoveScan, EntryOrder) {
  EXPECT_EQ(scan_entry(0, 6), (Aim{Side::left, 0}));
  EXPECT_EQ(scan_entry(7, 6), (Aim{Side::right, 1}));
  EXPECT_EQ(scan_entry(12, 6), (Aim{Side::top, 0}));
  EXPECT_EQ(scan_entry(23, 6), (Aim{Side::bottom, 5}));
}

TEST(MoveScan, ThreeEntriesAFrameThenTheFinalStepOnFrameNine) {
  Board b = board_of(pattern_layout());
  b.at(2, 2).web = Web::full;  // row 2 and column 2 are locked
  GroupSearch search;
  std::optional<Aim> last;
  int total = 0;
  // The expected sum and last allowed entry are worked out here from the board, so they do not
  // depend on the pattern's colours.
  for (int e = 0; e < kEntries; ++e) {
    const Aim a = scan_entry(e, 6);
    // Colour 3 here matches the 13 given to the scan below, which tries a strong bug as its plain
    // colour.
    const int n = b.locked(a) ? 0 : trial_push(b, search, a, 3);
    total += n;
    if (n > 0) last = a;
  }
  // Without an allowed entry the scan would end in no_move and the hint comparison would show
  // nothing.
  ASSERT_TRUE(last);

  MoveScan scan;
  scan.start();
  std::optional<Aim> found;
  for (int f = 1; f <= 8; ++f) {
    EXPECT_EQ(scan.frame(b, search, 13, found), MoveScan::Step::running) << "frame " << f;
    // Frame f ends at entry 3f - 1, and entry 3f must still be unscanned; after frame 8 that
    // index, 24, is past the last entry.
    EXPECT_NE(scan.result(3 * f - 1), -1);
    if (f < 8) {
      EXPECT_EQ(scan.result(3 * f), -1);
    }
  }
  EXPECT_EQ(scan.result(2), 0) << "left into the locked row 2";
  EXPECT_EQ(scan.frame(b, search, 13, found), MoveScan::Step::done);
  EXPECT_FALSE(scan.running());
  EXPECT_EQ(scan.hint(), last) << "the hint is the last allowed entry";
  EXPECT_EQ(scan.check_status(), total);
}

TEST(MoveScan, NoMoveForSpecialBugsAndLockedBoards) {
  Board b = board_of(pattern_layout());
  GroupSearch search;
  std::optional<Aim> found;
  MoveScan scan;
  scan.start();
  for (int f = 0; f < 8; ++f) scan.frame(b, search, 10, found);
  EXPECT_EQ(scan.frame(b, search, 10, found), MoveScan::Step::no_move) << "the rainbow is scanned as nothing";
  // Six webs on the diagonal lock every row and every column, so all 24 entries are refused
  // without a trial push.
  for (int k = 0; k < 6; ++k) b.at(k, k).web = Web::full;
  scan.start();
  for (int f = 0; f < 8; ++f) scan.frame(b, search, 3, found);
  EXPECT_EQ(scan.frame(b, search, 3, found), MoveScan::Step::no_move);
  EXPECT_FALSE(scan.hint());
}

}  // namespace
}  // namespace quelt::game
