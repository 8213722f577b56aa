// The logic game as a player meets it: shots, undo, the queue, the menu, saving and the pars.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "logic/solution.h"
#include "logic_scenario.h"
#include "shell_scenario.h"

namespace quelt::scenario::logic {
namespace {

using shell::shows_text;
using shell::widget;
using ::testing::ElementsAre;

// The bug colours of board row j, column 0 to 9, from a dump.
std::vector<int> board_row(const std::vector<Line>& dump, int j) {
  // Zero stands for a column in which no bug was found.
  std::vector<int> row(10, 0);
  for (const Line& l : dump)
    // A board bug is centred on its cell, whatever its size.
    if (l.kind == "sprite" && l.field(4) == "bug" && std::abs(l.number(1) + l.number(3) / 2 - (80 + 40 * j)) < 0.01) {
      // Turns the sprite's centre into a column: x 430 with width 40 has its centre at 450, and
      // (450 - 330) / 40 is column 3. A centre at 470 gives 3.5, between two cells, and is left
      // out.
      const double i = (l.number(0) + l.number(2) / 2 - 330) / 40;
      if (i > -0.01 && i < 9.01 && std::abs(i - std::round(i)) < 0.01)
        row[static_cast<size_t>(std::lround(i))] = static_cast<int>(l.number(5));
    }
  return row;
}

// The colours in the column of next bugs, top down.
std::vector<int> next_bugs(const std::vector<Line>& dump) {
  // Picks the queue's sprites by their exact left edge, x 95, and keeps the order in which the
  // dump lists them.
  std::vector<int> out;
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == "bug" && l.number(0) == 95) out.push_back(static_cast<int>(l.number(5)));
  return out;
}

// Seven rounds over columns 3 to 6 make 28 shots from the top. The scores expected below, 972 and
// 967, rest on that count.
std::string solve_level_one() {
  std::string s;
  for (int round = 0; round < 7; ++round)
    for (int c = 3; c <= 6; ++c) s += shot('T', c);
  return s + "frames 1\n";
}

TEST(LogicGame, LevelOneSolvedScoresThousandLessTheShots) {
  const auto [r, d] = play(kLevelOne + solve_level_one() + "dump\npress \"ОК\"\nframes 1\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "Очки на текущем уровне:"));
  // 1000 less the 28 shots of solve_level_one().
  EXPECT_TRUE(shows_text(d[0], "972"));
  EXPECT_TRUE(shows_text(d[0], "всего Очков:"));
  EXPECT_TRUE(shows_text(d[0], "лучшее решение: " + std::to_string(quelt::logic::par(1))));
  EXPECT_TRUE(shows_text(d[1], "УРОВЕНЬ: 2"));
  EXPECT_TRUE(shows_text(d[1], "ОЧКИ: 972"));
  EXPECT_THAT(r.cmds("SetTrack_3"), ::testing::SizeIs(1)) << "level 2 plays Music_3";
}

TEST(LogicGame, UndoneShotsStillCount) {
  std::string s = kLevelOne;
  // One shot from the left into each of rows 0 to 4, then as many undos. The shot counter stays at
  // 5, so solving the level afterwards scores 1000 - 33 = 967.
  for (int k = 0; k < 5; ++k) s += shot('L', k);
  for (int k = 0; k < 5; ++k) s += "press \"Отменить ход\"\nframes 1\n";
  const auto [r, d] = play(s + "dump\n" + solve_level_one() + "dump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_EQ(board_row(d[0], 2), std::vector<int>(10, 4)) << "the undos put the board back";
  EXPECT_TRUE(shows_text(d[0], "ХОДЫ: 5"));
  EXPECT_TRUE(shows_text(d[1], "967"));  // 5 + 28 shots
}

TEST(LogicGame, AShotFromTheLeftPushesOffColumnNineAndUndoRestoresTheRow) {
  std::string s = kLevelOne;
  for (int k = 0; k < 4; ++k) s += shot('T', 9);  // column 9, rows 0 to 3, now red
  // Row 3 now ends in the red bug that the fourth top shot pushed down to it. The shot from the
  // left enters at column 0 and moves the row one cell right, which drops that red bug off column
  // 9.
  s += "dump\n" + shot('L', 3) + "frames 30\ndump\npress \"Отменить ход\"\nframes 1\ndump\n";
  const auto [r, d] = play(s);
  ASSERT_TRUE(ran(r, d, 3));
  const std::vector<int> before{4, 4, 4, 4, 4, 4, 4, 4, 4, 1};
  EXPECT_EQ(board_row(d[0], 3), before);
  EXPECT_EQ(board_row(d[1], 3), (std::vector<int>{1, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
  // The queue keeps its sixteen: the red bug shot in is back from column 9 at the queue's end.
  EXPECT_TRUE(shows_text(d[0], "× 4"));
  // Red goes in and red comes back, so the counts stay at 4 and 12, sixteen together, as they were
  // before the shot.
  EXPECT_TRUE(shows_text(d[1], "× 4"));
  EXPECT_TRUE(shows_text(d[1], "× 12"));
  EXPECT_EQ(board_row(d[2], 3), before);
  EXPECT_TRUE(shows_text(d[2], "ХОДЫ: 5"));
}

TEST(LogicGame, RotationTurnsTheFirstSixEntriesOfTheQueue) {
  std::string s = kLevelOne;
  for (int k = 0; k < 11; ++k) s += shot('T', 0);  // queue: five red, ten green, one red
  // The expected lists fit entries two to six of the queue. Before the turn the first seven are 1
  // 1 1 1 1 4 4. Space moves the first entry to sixth place, giving 1 1 1 1 4 1 4, and the shot
  // then takes one off the front, leaving 1 1 1 4 1 4.
  const auto [r, d] = play(s + "dump\nkey space\nframes 1\ndump\n" + shot('T', 9) + "dump\n");
  ASSERT_TRUE(ran(r, d, 3));
  EXPECT_THAT(next_bugs(d[0]), ElementsAre(1, 1, 1, 1, 4));
  EXPECT_THAT(next_bugs(d[1]), ElementsAre(1, 1, 1, 4, 1));
  EXPECT_THAT(next_bugs(d[2]), ElementsAre(1, 1, 4, 1, 4)) << "the seventh entry stayed where it was";
}

TEST(LogicGame, TheGunShootsOnlyOnceItHasArrived) {
  // The gun has settled at T 3 when the first click lands at L 5, so that click only sends it on
  // its way. By the second click 6 + 10 = 16 frames have passed, one more than shot() allows for
  // the journey.
  const auto [r, d] = play(kLevelOne + "mouse " + point('T', 3) + "\nframes 15\nclick " + point('L', 5) +
                           "\nframes 6\ndump\nframes 10\nclick " + point('L', 5) + "\nframes 6\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "ХОДЫ: 0"));
  EXPECT_TRUE(shows_text(d[1], "ХОДЫ: 1"));
}

TEST(LogicGame, NoShotOverTheLeftPanelOrTheBottomBar) {
  // Board x = -100 is stage x 230; board y = 460 is stage y 540.
  const auto [r, d] = play(kLevelOne + "mouse 230 200\nframes 15\nclick 230 200\nframes 6\ndump\n" +
                           "mouse 450 540\nframes 15\nclick 450 540\nframes 6\ndump\n" +
                           "mouse 450 539\nframes 15\nclick 450 539\nframes 6\ndump\n");
  // Each try waits 15 frames between aiming and clicking, so a refused shot is due to the place
  // and not to a gun still moving. Stage y 539 is board y 459, the last one above the bar, and
  // there the shot counts.
  ASSERT_TRUE(ran(r, d, 3));
  EXPECT_TRUE(shows_text(d[0], "ХОДЫ: 0"));
  EXPECT_TRUE(shows_text(d[1], "ХОДЫ: 0"));
  EXPECT_TRUE(shows_text(d[2], "ХОДЫ: 1"));
}

TEST(LogicGame, EscapeOpensTheMenuAndEscapeAgainResumes) {
  const auto [r, d] =
      play(kLevelOne + "key escape\nframes 2\ndump\nkey escape\nframes 2\ndump\n" + shot('R', 4) + "dump\n");
  ASSERT_TRUE(ran(r, d, 3));
  EXPECT_TRUE(shows_text(d[0], "Пауза"));
  EXPECT_NE(widget(d[0], "Продолжить"), nullptr);
  EXPECT_FALSE(shows_text(d[1], "Пауза"));
  // A shot that counts shows that the game takes input again, beyond the menu having gone.
  EXPECT_TRUE(shows_text(d[2], "ХОДЫ: 1"));
}

TEST(LogicGame, MenuButtonThenEscapeResumesWithTheGunFree) {
  const auto [r, d] =
      play(kLevelOne + "press \"Меню\"\nframes 1\ndump\nkey escape\nframes 2\ndump\n" + shot('B', 2) + "dump\n");
  ASSERT_TRUE(ran(r, d, 3));
  EXPECT_TRUE(shows_text(d[0], "Пауза"));
  EXPECT_FALSE(shows_text(d[1], "Пауза"));
  EXPECT_TRUE(shows_text(d[2], "ХОДЫ: 1")) << "zpressed was cleared: the gun aims and shoots again";
}

TEST(LogicGame, SaveAndExitOnLevelOneStoresLevelOneAndOffersNoContinue) {
  const auto [r, d] = play(kLevelOne + "key escape\nframes 2\npress \"Сохранить и выйти\"\nframes 3\ndump\n" +
                           "press \"Назад\"\nframes 1\npress \"Играть\"\nframes 1\npress \"Логика\"\nframes 3\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  // Keeps just the three saving commands, in the order sent, so the check below fixes both their
  // order and that each is sent once.
  std::vector<std::string> saving;
  for (const Line& l : r.all("cmd"))
    if (l.field(0) == "saveScore" || l.field(0) == "setLevel" || l.field(0) == "setGameScore")
      saving.push_back(l.field(0) + " " + l.field(1));
  EXPECT_THAT(saving, ElementsAre("saveScore 0", "setLevel 1", "setGameScore 0"));
  const Line* resume = widget(d[1], "Продолжить");
  // An assertion that stops the test, because the next check dereferences the pointer.
  ASSERT_NE(resume, nullptr);
  EXPECT_FALSE(shell::has_flag(*resume, "enabled")) << "stored level 1: nothing to continue";
}

TEST(LogicGame, TheLessonTakesNoShotBeforeThePointerHasClicked) {
  // The practice board's row 1 from the right: stage (694, 279); the pointer clicks at frame 59.
  const auto [r, d] = play(kNewGame + "mouse 694 279\nframes 20\nclick 694 279\nframes 10\ndump\n" +
                           "frames 40\nclick 694 279\nframes 10\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  // Counts bugs of colour 1 inside the practice board's area of the stage. The bounds keep out
  // sprites elsewhere, such as the queue's at x 95.
  auto practice_red = [](const std::vector<Line>& dump) {
    int n = 0;
    for (const Line& l : dump)
      if (l.kind == "sprite" && l.field(4) == "bug" && l.number(5) == 1 && l.number(0) > 495 && l.number(0) < 650 &&
          l.number(1) > 200 && l.number(1) < 380)
        ++n;
    return n;
  };
  EXPECT_TRUE(shows_text(d[0], "Следуйте инструкциям"));
  // The first click comes 20 frames into the lesson's script and the second after 20 + 10 + 40 =
  // 70, one on either side of frame 59.
  EXPECT_EQ(practice_red(d[0]), 0);
  EXPECT_EQ(practice_red(d[1]), 1);
}

// Every stored solution, replayed through the pointer and the Space key, solves its level.
TEST(LogicGame, TheStoredSolutionsSolveTheirLevels) {
  for (int level = 1; level <= 9; ++level) {
    // The result is tested before use: a solution that does not parse, or one without moves, stops
    // the test at that level.
    const auto moves = quelt::logic::parse_solution(quelt::logic::best_solution(level));
    ASSERT_TRUE(moves && !moves->empty()) << level;
    // The level must be set after the player exists and before the menu is reached. So the player
    // commands are written out again here, and kToLogicChoice is cut to begin at its "frames 184".
    // Level 1 has nothing to continue, hence the different button.
    std::string s =
        "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\n"
        "send setGameType \"2\"\nsend setLevel \"" +
        std::to_string(level) + "\"\n" + kToLogicChoice.substr(kToLogicChoice.find("frames 184")) +
        (level == 1 ? "press \"Новая игра\"\n" : "press \"Продолжить\"\n") +
        "frames 2\npress \"Пропустить урок\"\nframes 2\n";
    for (const quelt::logic::Move& m : *moves) {
      for (int k = 0; k < m.rotations; ++k) s += "key space\n";
      // Indexing the letters by the side's value needs left, right, top and bottom to be numbered
      // 0 to 3 in that order.
      s += shot("LRTB"[static_cast<int>(m.side)], m.line);
    }
    const auto r = run(s + "frames 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto d = dumps(r);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(shows_text(d[0], "УРОВЕНЬ: " + std::to_string(level)));
    // A level is worth 1000 times its number less the shots taken, so level 3 solved in 12 moves
    // would show 2988. No earlier level was played in this run, so nothing is added to it.
    EXPECT_TRUE(shows_text(d[0], std::to_string(1000 * level - static_cast<int>(moves->size())))) << level;
    EXPECT_TRUE(shows_text(d[0], "лучшее решение: " + std::to_string(moves->size()))) << level;
  }
}

}  // namespace
}  // namespace quelt::scenario::logic
