// The options and the high-score screens, driven with the pointer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_scenario.h"

namespace quelt::scenario::shell {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Drives the options and high-score screens with the pointer and checks what they send, store and
// draw. The options tests drag sliders and toggle boxes, then compare the commands with the
// movie's variables. The score tests put scores in the store on frame 0, or overwrite the
// variables that a finished game or the host would set, and then open the tables. Table contents
// are read by position: lines are 28 high from y = 196, so line n starts at 196 + 28 * (n - 1).
const std::string kAnna = store_players({"Anna"}, "Anna");
// Compared as text with the dumped colour, so it must be spelled exactly as the program prints it.
constexpr const char* kHighlight = "#ffc83c6e";

bool highlighted(const std::vector<Line>& dump) {
  for (const Line& l : dump)
    if (l.kind == "rect" && l.field(4) == kHighlight) return true;
  return false;
}

// Takes texts whose y lies from top up to but not including bottom, so neighbouring lines never
// share one. Empty texts are skipped, which makes a missing name or score simply absent from the
// result. A text without a readable y gives NaN, fails both comparisons and is left out.
std::vector<std::string> texts_in_rows(const std::vector<Line>& dump, double top, double bottom) {
  std::vector<std::string> out;
  for (const Line& l : dump)
    if (l.kind == "text" && l.number(1) >= top && l.number(1) < bottom && !l.field(4).empty())
      out.push_back(l.field(4));
  return out;
}

TEST(ShellOptions, SlidersReleasedMidwaySetFiftyAndTheMusicVolumeFollows) {
  // The stored volumes are 100: both thumbs stand at x = 520.
  const auto r = run(kAnna + kToMenu +
                     "press \"Настройки\"\nmouse 520 212\ndown\nframes 1\nmouse 452.5 212\n"
                     "frames 1\nup\nframes 1\nmouse 518 262\ndown\nframes 1\nmouse 450.5 400\nframes 1\n"
                     "up\nframes 1\nmouse 700 100\nframes 1\ndump\nget soundvol\nget musicvol\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto cmds = commands(r);
  // The thumb goes 67.5 to the left, from 520 to 452.5, and the volume drops from 100 to 50, which
  // fits a full travel of 135. The music thumb is grabbed at 518, beside its centre, and moved by
  // the same 67.5, so the distance from the grab counts, not the pointer's place. Its drag also
  // goes on while the pointer is far below the slider, at y = 400.
  EXPECT_THAT(cmds, Contains("setSoundVolume 50"));
  const auto music = std::find(cmds.begin(), cmds.end(), "setMusicVolume 50");
  ASSERT_NE(music, cmds.end());
  // The new volume has to reach the playing music directly after it is stored. The player's scale
  // ends at 64 for a volume of 100, so 50 becomes 32.
  EXPECT_THAT(std::vector<std::string>(music + 1, music + 3), ElementsAre("SelectFile Music.mo3", "SetVolume 32"));
  EXPECT_EQ(r.get("soundvol"), "50");
  EXPECT_EQ(r.get("musicvol"), "50");
  const auto sliders = widgets(dumps(r).at(0), "slider");
  ASSERT_EQ(sliders.size(), 2u);
  EXPECT_EQ(sliders[0].number(7), 0.5);
}

TEST(ShellOptions, CheckBoxesToggleTheTutorialsAndTheDisplayMode) {
  const auto r = run(kAnna + kToMenu +
                     "press \"Настройки\"\npress \"Показывать обучение\"\nget skiptutorial\n"
                     "press \"Полный экран\"\nframes 2\nget fullsceen\ndump\npress \"Полный экран\"\nframes 2\n"
                     "press \"Показывать обучение\"\nget skiptutorial\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  // get() returns only the last value printed, and both are needed here. The variable is the
  // opposite of the box: clearing "Показывать обучение" makes it true.
  std::vector<std::string> skips;
  for (const Line& l : r.all("get"))
    if (l.field(0) == "skiptutorial") skips.push_back(l.field(1));
  EXPECT_THAT(skips, ElementsAre("true", "false"));
  EXPECT_THAT(commands(r), Contains("undoFullScreen "));
  EXPECT_THAT(commands(r), Contains("doFullScreen "));
  std::vector<std::string> modes;
  for (const Line& l : r.all("mode")) modes.push_back(l.field(0));
  // The first "full" is the mode the run starts in; the two presses add the others.
  EXPECT_THAT(modes, ElementsAre("full", "windowed", "full"));
  EXPECT_EQ(r.get("fullsceen"), "false");
  const auto boxes = widgets(dumps(r).at(0), "check_box");
  ASSERT_EQ(boxes.size(), 4u) << "the tutorials, the full screen and the two languages";
  // The dump is taken between the two rounds of presses, when both boxes are cleared.
  EXPECT_FALSE(has_flag(boxes[0], "checked"));
  EXPECT_FALSE(has_flag(boxes[1], "checked"));
}

TEST(ShellScores, AfterAGameTheHighScoresOpenFirstHighlightTheLineAndSaveTheScoreOnce) {
  // What a logic game leaves behind when it returns: its score in the table and the flags that
  // the main menu reads on entry (here entered with Back from the game-type screen).
  const auto [r, d] =
      play(kAnna + "send setGameType \"2\"\nsend saveScore \"2950\"\n" + kToMenu +
           "press \"Играть\"\npress \"Логика\"\npress \"Отмена\"\n"
           "set showscore \"true\"\nset sv_score \"2950\"\nset sv_player \"Anna\"\nset sv_type \"logic\"\n"
           "press \"Назад\"\nframes 2\ndump\npress \"Приключение\"\nframes 1\ndump\npress \"Логика\"\nframes 1\n"
           "get sv_score\nget showscore\nget puzz_score\npress \"Назад\"\nframes 2\ndump\n");
  ASSERT_TRUE(ran(r, d, 3));
  // The logic table is opened twice in this run, and the score must still be sent only once.
  EXPECT_EQ(r.cmds("SavePuzzScore").size(), 1u);
  EXPECT_EQ(r.cmds("SavePuzzScore").at(0).field(1), "2950");
  EXPECT_TRUE(highlighted(d[0]));
  // The sixth line, y from 336 up to 364, is where 2950 ranks in this table.
  EXPECT_THAT(texts_in_rows(d[0], 196 + 28 * 5, 196 + 28 * 6), ElementsAre("6.", "Anna", "2950"));
  EXPECT_FALSE(shows_text(d[0], "набрано"));
  EXPECT_FALSE(highlighted(d[1]));
  // Showing the result uses it up: sv_score is cleared and showscore goes back to false. Otherwise
  // the next return to the main menu would open the scores again.
  EXPECT_EQ(r.get("sv_score"), "undefined");
  EXPECT_EQ(r.get("showscore"), "false");
  EXPECT_EQ(r.get("puzz_score"), "2950");
  EXPECT_TRUE(shows_text(d[2], "Добро пожаловать, Anna!")) << "the next return shows the main menu";
}

// The same name and score in the table shown is the last game only when that game was of the
// table's mode.
TEST(ShellScores, TheLastGameIsHighlightedOnlyInTheTableOfItsMode) {
  for (const char* type : {"adventure", "logic"}) {
    const auto r = run(kAnna + "send setGameType \"0\"\nsend saveScore \"2950\"\n" + kToMenu +
                       "press \"Играть\"\nset showscore \"true\"\nset sv_score \"2950\"\n"
                       "set sv_player \"Anna\"\nset sv_type \"" +
                       type + "\"\npress \"Назад\"\nframes 2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto d = dumps(r);
    ASSERT_EQ(d.size(), 1u);
    // The score was stored under game type 0, so both runs must show it in the adventure table;
    // only sv_type differs between them.
    ASSERT_THAT(texts_in_rows(d[0], 196 + 28 * 5, 196 + 28 * 6), ElementsAre("6.", "Anna", "2950")) << type;
    const bool adventure = std::string_view(type) == "adventure";
    EXPECT_EQ(highlighted(d[0]), adventure) << type;
    // The highlight and the sentence about the last score replace each other: one run expects the
    // first, the other the second.
    EXPECT_EQ(shows_text(d[0], "набрано 2950"), !adventure) << type;
  }
}

TEST(ShellScores, WithoutAGameThePlayersLastScoreOfTheModeIsShown) {
  const auto r = run(kAnna + "send SaveAdvScore \"1234\"\n" + kToMenu + "press \"Рекорды\"\nframes 1\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(shows_text(dumps(r).at(0), "набрано 1234 очков в последней игре"));
  // The script's own SaveAdvScore is on frame 0 and not counted, so this checks that looking at
  // the table doesn't save the score again.
  EXPECT_THAT(commands(r), Not(Contains(::testing::StartsWith("SaveAdvScore"))));
}

TEST(ShellScores, AShortOrBrokenReplyShowsTheMissingLinesEmpty) {
  const auto [r, d] = play(kAnna + kToMenu +
                           "press \"Рекорды\"\nset hisco \"A,1;B|x\"\nframes 1\ndump\n"
                           "press \"Бесконечная\"\nframes 1\ndump\npress \"Логика\"\nframes 1\ndump\n");
  ASSERT_TRUE(ran(r, d, 3));
  // In the reply "|" separates the tables, ";" the lines and "," a name from its score. "B" has no
  // score, so its line ends after the name; the second table holds only "x", and the third has
  // nothing, not even line numbers.
  EXPECT_THAT(texts_in_rows(d[0], 196, 196 + 28 * 10), ElementsAre("1.", "A", "1", "2.", "B"));
  EXPECT_THAT(texts_in_rows(d[1], 196, 196 + 28 * 10), ElementsAre("1.", "x"));
  EXPECT_TRUE(texts_in_rows(d[2], 196, 196 + 28 * 10).empty());
}

TEST(ShellScores, ALongNameIsShownWholeInABoxThatEndsBeforeItsScore) {
  const std::string wide = "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ";  // 30 of the widest letters
  const auto r =
      run(kAnna + kToMenu + "press \"Рекорды\"\nset hisco " + scenario::quoted(wide + ",12345") + "\nframes 1\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto d = dumps(r).at(0);
  ASSERT_THAT(texts_in_rows(d, 196, 196 + 28), ElementsAre("1.", wide, "12345"));
  // Text lines give x, y, width and height before the text, so x + width is the right edge of the
  // name's box. If neither text were found, both values would stay 0 and the strict comparison
  // would fail.
  double name_end = 0, score_start = 0;
  for (const Line& l : d) {
    if (l.kind == "text" && l.field(4) == wide) name_end = l.number(0) + l.number(2);
    if (l.kind == "text" && l.field(4) == "12345") score_start = l.number(0);
  }
  EXPECT_LT(name_end, score_start) << "the renderer sets the name smaller within its box";
}

}  // namespace
}  // namespace quelt::scenario::shell
