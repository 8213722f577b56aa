// The endless game as a player meets it: where it starts, which rows of its text a level reads,
// the lessons between levels and the way out with the score.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_scenario.h"
#include "shell_scenario.h"

namespace quelt::scenario::game {
namespace {

using shell::shows_text;
using ::testing::Contains;

// The host's endless text replaced before the menu reads it.
std::string endless_text(const std::string& transfer) { return "set EndlessVars " + scenario::quoted(transfer) + "\n"; }

TEST(Endless, LevelEightyOneDrawsFromTheFirstRow) {
  // Row 1 gives nothing but strong bugs; a level 81 that read a row 81 would fall back to mostly
  // plain ones.
  const auto r = run(to_menu(endless_text("start_level=81|level_prob_1=1,0,0,0")) + kEndless + "frames 30\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto d = dumps(r).at(0);
  EXPECT_TRUE(shows_text(d, "81"));
  EXPECT_TRUE(shows_text(d, "Сильный жук"));
  bool strong_next = false;
  for (const Line& l : d)
    if (l.kind == "sprite" && l.field(4) == "bug" && l.number(0) == 708)
      strong_next = l.number(5) > 10 && l.number(5) < 19;
  EXPECT_TRUE(strong_next) << "the next-bug slot holds a strong bug";
  EXPECT_THAT(commands(r), Contains("SetTrack_1 Music.mo3")) << "1 + 81 mod 3";
  EXPECT_FALSE(shows_text(d, "Совет")) << "a start above 1 has no start panel";
}

TEST(Endless, APlayerWhoNeverScoresStaysOnLevelOneAndNothingEndsTheGame) {
  // Past the lesson and the start panel, then two minutes of waiting.
  const auto r = run(to_menu() + kEndless + "press \"Пропустить урок\"\nframes 14\npress \"ОК\"\nframes 3000\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto d = dumps(r).at(0);
  EXPECT_TRUE(shows_text(d, "УРОВЕНЬ"));
  EXPECT_EQ(score(d), 0);
  EXPECT_EQ(bar(d), 0) << "an empty bar that never drains";
  EXPECT_FALSE(shows_text(d, "Игра окончена"));
  EXPECT_TRUE(commands(r).size() > 0 && r.cmds("saveScore").empty());
}

TEST(Endless, TheLevelAfterAWonOneFillsItsBarByItsOwnPointsScale) {
  // Level 4 won: level 5's scale is 600 + 25 x (4 - 3) = 625, so its group of three (6 points)
  // adds 1.3 x 6 / 625 x 192 units to an empty bar that never drains.
  const std::string group = "board \"" + kGroupFromTheLeft + "\"\n" + aim('L', 2);
  const auto [r, d] = play(to_menu() + kEndless + "press \"Пропустить урок\"\nframes 14\npress \"ОК\"\nframes 30\n" +
                           "level \"4 191.5\"\nframes 1\n" + group + shoot('L', 2) + "frames 140\n" + group + "dump\n" +
                           shoot('L', 2) + "frames 100\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_EQ(bar(d[0]), 0) << "level 5 begins with an empty bar";
  EXPECT_EQ(score(d[1]), 12) << "a group on each level";
  EXPECT_NEAR(bar(d[1]), 1.3 * 6 / 625 * 192, 0.006);
}

TEST(Endless, ReachingLevelFourOpensTheRainbowLessonBeforeTheBoardDropsIn) {
  const auto [r, d] = play(to_menu(endless_text("start_level=3|rainbow_lev=4")) + kEndless +
                           "level \"3 191.5\"\nframes 1\n"
                           "board \"" +
                           kGroupFromTheLeft + "\"\n" + aim('L', 2) + shoot('L', 2) +
                           "frames 140\ndump\n"
                           "press \"Пропустить урок\"\nframes 5\ndump\nkey escape\nframes 1\n"
                           "press \"Записать очки и выйти\"\nframes 4\ndump\nget sv_type\n");
  ASSERT_TRUE(ran(r, d, 3));
  EXPECT_TRUE(shows_text(d[0], "радужный жук")) << "the lesson's title card";
  EXPECT_FALSE(shows_text(d[0], "УРОВЕНЬ")) << "no board under the lesson yet";
  EXPECT_TRUE(shows_text(d[1], "УРОВЕНЬ"));
  EXPECT_TRUE(shows_text(d[1], "4"));
  const auto cmds = commands(r);
  const long lesson_frame = d[0].front().frame;
  long starts_after = 0;
  for (const Line& l : r.cmds("Play"))
    if (l.field(1) == "12_Level_Start.ogg" && l.frame > lesson_frame) ++starts_after;
  EXPECT_EQ(starts_after, 1) << "level 4 starts once its lesson is over";
  EXPECT_THAT(cmds, Contains("saveScore 6"));
  EXPECT_EQ(r.get("sv_type"), "endless");
  EXPECT_TRUE(shows_text(d[2], "Рекорды")) << "the main menu opens the high scores";
}

}  // namespace
}  // namespace quelt::scenario::game
