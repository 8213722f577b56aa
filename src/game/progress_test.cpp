/*
 * Pins both ways between the game and its stored values: read_opening must cope with damaged text,
 * and the command lists must go out in a fixed order. The reading tests compare whole Opening
 * values, so a change to one field that disturbs another shows up too. The damaged cases run from
 * a table, each row naming itself when it fails.
 */
#include "game/progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quelt::game {
namespace {

using movie::Command;
using movie::Value;

TEST(Progress, OpensWithTheSavedGame) {
  const Opening o = read_opening({"12", "57.43", "4310", "1", "2"});
  // The saved time 57.43 loses its fraction and opens as 57.
  EXPECT_EQ(o, (Opening{12, 57, 4310, 1, 2}));
  // The new-game values as the new-or-continue screen writes them: numbers and texts.
  EXPECT_EQ(read_opening({Value(1), Value(96), Value(0), "0", "0"}), (Opening{1, 96, 0, 0, 0}));
}

TEST(Progress, DamagedValuesOpenAPlayableGame) {
  const Opening good{12, 57, 4310, 1, 2};
  struct Case {
    const char* what;
    SavedValues saved;
    Opening expected;
  };
  // Copies the good opening and alters one field, so a row also demands that the four values left
  // intact are read as usual.
  auto with = [&](auto change) {
    Opening o = good;
    change(o);
    return o;
  };
  // Fractions are cut before the range is applied: 0.4 becomes 0 and is then raised to 1, the
  // lowest time.
  const Case cases[] = {
      {"level abc", {"abc", "57", "4310", "1", "2"}, with([](Opening& o) { o.level = 1; })},
      {"level 1e300", {"1e300", "57", "4310", "1", "2"}, with([](Opening& o) { o.level = 64; })},
      {"level -3", {"-3", "57", "4310", "1", "2"}, with([](Opening& o) { o.level = 1; })},
      {"level 99", {"99", "57", "4310", "1", "2"}, with([](Opening& o) { o.level = 64; })},
      {"level missing", {Value(), "57", "4310", "1", "2"}, with([](Opening& o) { o.level = 1; })},
      {"time NaN", {"12", "NaN", "4310", "1", "2"}, with([](Opening& o) { o.time = 96; })},
      {"time 500", {"12", "500", "4310", "1", "2"}, with([](Opening& o) { o.time = 192; })},
      {"time 0", {"12", "0.4", "4310", "1", "2"}, with([](Opening& o) { o.time = 1; })},
      {"score -5", {"12", "57", "-5", "1", "2"}, with([](Opening& o) { o.score = 0; })},
      {"score 1e300", {"12", "57", "1e300", "1", "2"}, with([](Opening& o) { o.score = kMaxScore; })},
      {"bombs -2", {"12", "57", "4310", "-2", "2"}, with([](Opening& o) { o.bombs = 0; })},
      {"bombs 9", {"12", "57", "4310", "9", "2"}, with([](Opening& o) { o.bombs = 2; })},
      {"webs -1", {"12", "57", "4310", "1", "-1"}, with([](Opening& o) { o.webs = 0; })},
      {"webs 37", {"12", "57", "4310", "1", "37"}, with([](Opening& o) { o.webs = kMaxSavedWebs; })},
      {"webs x", {"12", "57", "4310", "1", "x"}, with([](Opening& o) { o.webs = 0; })},
  };
  for (const Case& c : cases) EXPECT_EQ(read_opening(c.saved), c.expected) << c.what;
}

TEST(Progress, CheckpointAndSaveInTheirOrder) {
  EXPECT_THAT(stage_checkpoint(5),
              ::testing::ElementsAre(Command{"setLevel", "5"}, Command{"setTime", "96"}, Command{"setGameScore", "0"}));
  // The time goes out with its fraction; only reading it back cuts it.
  EXPECT_THAT(save_commands(12, 57.43, 2, 1, 4310),
              ::testing::ElementsAre(Command{"setLevel", "12"}, Command{"setTime", "57.43"}, Command{"setCages", "2"},
                                     Command{"setBombs", "1"}, Command{"setGameScore", "4310"}));
}

}  // namespace
}  // namespace quelt::game
