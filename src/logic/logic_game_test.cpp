/*
 * Plays the logic game through a clip driver: a test sets variables, aims, clicks, presses keys
 * and runs frames, then reads the texts, sprites, sounds and commands that come out. Tests on the
 * LogicGameTest fixture begin on level 1 with the lesson off, while those under LogicGameRun make
 * their own driver and choose its variables. Frame counts matter: 15 let the gun arrive, 6 let a
 * shot settle, and solve_level_one and play_solution add one more for the result panel to open.
 */
#include "logic/logic_game.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/gun_ring.h"
#include "logic/levels.h"
#include "logic/solution.h"
#include "logic/testing/aim_point.h"
#include "shell/testing/clip_driver.h"

namespace quelt::logic {
namespace {

using board::Side;
using ::testing::ElementsAre;
using GameDriver = shell::testing::ClipDriver;

void aim(GameDriver& g, Side side, int line) {
  const auto p = testing::aim_point(side, line);
  g.mouse(p.x, p.y);
}

// Waits before the click, because a shot is refused while the gun is still turning. The 6 frames
// afterwards outlast the glide of five, so the next shot is not lost.
void shoot(GameDriver& g, Side side, int line) {
  aim(g, side, line);
  g.frames(15);
  g.click(g.rt().input().mouse_x, g.rt().input().mouse_y);
  g.frames(6);
}

struct LogicGameTest : ::testing::Test {
  GameDriver g{make_logic_game};
  void SetUp() override {
    g.set("skiptutorial", "true");
    g.set("last_lev", "1");
    g.set("last_player", "Ната");
    g.frames(1);
  }
  // Seven rounds over columns 3 to 6 make 28 shots, which is where the 972 points expected below
  // come from (1000 - 28). The last frame lets the result panel open.
  void solve_level_one() {
    for (int round = 0; round < 7; ++round)
      for (int c = 3; c <= 6; ++c) shoot(g, Side::top, c);
    g.frames(1);
  }
  std::vector<int> next_bugs() {  // the colours shown in the column of next bugs, top down
    std::vector<int> out;
    for (const auto& s : g.items<movie::Sprite>())
      if (s.art == "bug" && s.box.x == 95) out.push_back(s.code);
    return out;
  }
};

TEST_F(LogicGameTest, StartsLevelOneWithItsSoundAndMusic) {
  EXPECT_TRUE(g.shows_text("УРОВЕНЬ: 1"));
  EXPECT_THAT(g.sounds, ElementsAre("level_start"));
  EXPECT_THAT(g.musics, ElementsAre("Music_2.mo3"));
}

TEST_F(LogicGameTest, AStillBoardIsNotDrawnAgainUntilSomethingMoves) {
  aim(g, Side::top, 4);
  g.frames(15);  // the gun has arrived
  // The value rises by one for each frame that is drawn anew, so an equal value means 50 frames
  // without a redraw, and the +3 below means that three frames were all drawn.
  const uint64_t still = g.picture();
  g.frames(50);
  EXPECT_EQ(g.picture(), still);
  aim(g, Side::left, 2);
  g.frames(1);
  const uint64_t turning = g.picture();
  EXPECT_NE(turning, still);
  g.frames(3);
  EXPECT_EQ(g.picture(), turning + 3) << "the gun turns on frames of its own";
  g.frames(15);
  const uint64_t arrived = g.picture();
  g.frames(20);
  EXPECT_EQ(g.picture(), arrived);
}

TEST_F(LogicGameTest, SolvingLevelOneScoresThousandLessTheShotsAndShowsThePar) {
  solve_level_one();
  EXPECT_TRUE(g.shows_text("Очки на текущем уровне:"));
  EXPECT_TRUE(g.shows_text("972"));
  EXPECT_TRUE(g.shows_text("всего Очков:"));
  EXPECT_TRUE(g.shows_text("лучшее решение: " + std::to_string(par(1))));
  ASSERT_TRUE(g.press("ОК"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("УРОВЕНЬ: 2"));
  EXPECT_EQ(g.musics.back(), "Music_3.mo3");
  EXPECT_TRUE(g.shows_text("ОЧКИ: 972"));
}

TEST_F(LogicGameTest, TheTargetShowsAroundTheBugsAndABugOnItsOwnColourIsHome) {
  // A tile's state is 1 when the bug on it has the tile's colour and 0 otherwise, so the sum of
  // the states counts the bugs at home.
  int tiles = 0, home = 0;
  for (const auto& t : g.items<movie::Sprite>())
    if (t.art == "tile") ++tiles, home += t.state;
  EXPECT_EQ(tiles, 100);
  EXPECT_EQ(home, 100 - 16) << "every green bug on a green tile, none on the sixteen red ones";
  for (const auto& b : g.items<movie::Sprite>())
    if (b.art == "bug" && b.box.x > 300) {
      EXPECT_LT(b.box.w, 40 * 0.8) << "a bug leaves its tile's rim bare";
    }
  shoot(g, Side::top, 4);  // a red bug lands on (4, 0), a green tile; column 4 moves down
  // Cells are 40 wide and cell (0, 0) is centred on (330, 80), so column 4 of the top row is
  // centred on (490, 80).
  for (const auto& t : g.items<movie::Sprite>())
    if (t.art == "tile" && t.box.cx() == 330 + 4 * 40 && t.box.cy() == 80) {
      EXPECT_EQ(t.state, 0) << "a red bug on a green tile is not home";
    }
}

TEST_F(LogicGameTest, EnterOrItsButtonShowsTheTargetForAMoment) {
  // The strongest alpha among the board's bugs; the x test leaves out the queue column at 95.
  // Taking the maximum makes a result below 0.2 hold for every bug on the board, not just for one.
  const auto bugs_alpha = [&] {
    double most = 0;
    for (const auto& b : g.items<movie::Sprite>())
      if (b.art == "bug" && b.box.x > 300 && b.box.y < 470) most = std::max(most, b.alpha);
    return most;
  };
  EXPECT_EQ(bugs_alpha(), 1);
  g.key(movie::Key::enter);
  EXPECT_LT(bugs_alpha(), 0.2);
  g.frames(60);
  EXPECT_EQ(bugs_alpha(), 1) << "only for a moment";
  ASSERT_TRUE(g.press("Подложка (Enter)"));
  EXPECT_LT(bugs_alpha(), 0.2);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 0")) << "looking is not a shot";
}

// A shot is taken only from over the board's own side of the stage; the keys' aim point is there at
// every entry, and names its own line.
TEST(LogicKeys, TheKeysAimAtEveryEntryFromWhereAShotIsTaken) {
  board::Aim a{};
  // One step for each line of the four sides. The way through aim_point and back through aim_at
  // must return the same side and line, or the keys would shoot along another entry than the one
  // they chose.
  for (int k = 0; k < 4 * kSize; ++k, a = board::step_round(a, kSize, 1)) {
    const board::Point p = board::aim_point(a, kSize, layout::kCell);
    EXPECT_EQ(board::aim_at(p.x, p.y, layout::kCell, kSize), a) << k;
    EXPECT_GT(p.x, layout::kLeftPanelEdge) << k;
    EXPECT_LT(p.y, layout::kBottomBarEdge) << k;
  }
}

TEST_F(LogicGameTest, HoveringTheQueueSaysWhatItsButtonDoes) {
  EXPECT_FALSE(g.shows_text("пробел"));
  g.mouse(115, 250);
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Повернуть очередь: щелчок или пробел"));
}

TEST_F(LogicGameTest, TheResultPanelOpensTheFrameAfterTheSolvingShotLandsBesideTheBoard) {
  for (int round = 0; round < 7; ++round)
    for (int c = 3; c <= 6; ++c) {
      // Leaves the last of the 28 shots to be fired by hand below, so that the frame on which it
      // lands can be caught.
      if (round == 6 && c == 6) break;
      shoot(g, Side::top, c);
    }
  aim(g, Side::top, 6);
  g.frames(15);
  g.click(g.rt().input().mouse_x, g.rt().input().mouse_y);  // the shot: its glide ends 5 frames on
  const auto landed = [&] { return std::count(g.sounds.begin(), g.sounds.end(), "level_complete") == 1; };
  int frames = 0;
  while (!landed() && frames < 10) g.frames(1), ++frames;
  ASSERT_TRUE(landed());
  EXPECT_FALSE(g.shows_text("Очки на текущем уровне:")) << "not yet on the frame the level was solved";
  g.frames(1);
  ASSERT_TRUE(g.shows_text("Очки на текущем уровне:"));
  const movie::Rect board{310, 60, 400, 400};
  for (const auto& p : g.items<movie::Sprite>())
    if (p.art == "panel") {
      const bool apart = p.box.x + p.box.w <= board.x || p.box.y + p.box.h <= board.y;
      EXPECT_TRUE(apart) << "the panel leaves the finished board in sight";
    }
}

// Shots taken back still cost: 5 + 28 = 33, and 1000 - 33 = 967. Undo must also bring back the
// starting position, which the fixed shots of solve_level_one rely on.
TEST_F(LogicGameTest, UndoneShotsStillCount) {
  for (int k = 0; k < 5; ++k) shoot(g, Side::left, k);
  for (int k = 0; k < 5; ++k) {
    ASSERT_TRUE(g.press("Отменить ход"));
    g.frames(1);
  }
  EXPECT_TRUE(g.shows_text("ХОДЫ: 5"));
  solve_level_one();
  EXPECT_TRUE(g.shows_text("967"));
}

TEST_F(LogicGameTest, TheGunMustHaveArrivedBeforeItShoots) {
  aim(g, Side::top, 3);
  g.frames(15);
  // The point (270, 280) lies left of the board at row 5, where shots are allowed, so only the
  // turning gun can refuse this click.
  g.click(330 - 60, 80 + 200);  // straight to the left side: the gun is still on its way
  g.frames(6);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 0"));
  g.frames(15);
  g.click(330 - 60, 80 + 200);
  g.frames(6);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 1"));
}

// The release decides, not the press: a button pressed during the glide and released after it
// shoots, while a whole click during the glide is dropped. That is why the last two clicks add one
// move, not two.
TEST_F(LogicGameTest, AClickPressedDuringAGlideShootsOnceTheGunIsFree) {
  aim(g, Side::top, 3);
  g.frames(15);
  g.click(330 + 120, 20);
  g.down();  // the second click goes down while the first shot still glides ...
  g.frames(2);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 1"));
  g.frames(4);
  g.up();  // ... and comes up once it has settled
  g.frames(6);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 2"));
  g.click(330 + 120, 20);  // a release during the glide is no shot
  g.frames(1);
  g.click(330 + 120, 20);
  g.frames(6);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 3"));
}

TEST_F(LogicGameTest, NoShotOverTheLeftPanelOrTheBottomBar) {
  // Each edge is tried at its last refused and its first accepted position. The count runs on
  // through the cases and should read 0, 1, 1, 2, so a wrong result in one case also upsets those
  // after it.
  struct Case {
    double x, y;
    bool shoots;
  } cases[] = {
      {230, 200, false},  // board x = -100
      {231, 200, true},
      {450, 540, false},  // board y = 460
      {450, 539, true},
  };
  int moves = 0;
  for (const Case& c : cases) {
    g.mouse(c.x, c.y);
    g.frames(15);
    g.click(c.x, c.y);
    g.frames(6);
    moves += c.shoots;
    EXPECT_TRUE(g.shows_text("ХОДЫ: " + std::to_string(moves))) << c.x << "," << c.y;
  }
}

// The column leaves out the queue's first entry and shows the second to the sixth, with a one
// drawn as 1 and a zero as 4. A turn moves the first of six entries to the end: 1 1 1 1 1 0
// becomes 1 1 1 1 0 1, so the column reads 1 1 1 4 1. The next shot uses up the first entry and
// brings the seventh, a zero, into view at the bottom.
TEST_F(LogicGameTest, RotationTurnsTheFirstSixQueueEntries) {
  // Eleven shots into column 0: the queue becomes five ones, ten zeros, a one.
  for (int k = 0; k < 11; ++k) shoot(g, Side::top, 0);
  EXPECT_THAT(next_bugs(), ElementsAre(1, 1, 1, 1, 4));
  g.key(movie::Key::space);
  EXPECT_THAT(next_bugs(), ElementsAre(1, 1, 1, 4, 1));
  shoot(g, Side::top, 9);
  EXPECT_THAT(next_bugs(), ElementsAre(1, 1, 4, 1, 4));  // the seventh entry did not move
  g.host_flag("escape_downed");                          // Space turns the queue under the pause menu too
  g.frames(1);
  g.key(movie::Key::space);
  EXPECT_THAT(next_bugs(), ElementsAre(1, 4, 1, 4, 1));
}

// A shot takes its bug from the queue when it is fired, so Space turns what is left, 1 1 1 1 0 0,
// into 1 1 1 0 0 1. A turn made before the bug was taken would show 1 1 4 1 4 instead. The count
// of 12 also proves that a turn is not a move.
TEST_F(LogicGameTest, SpaceTurnsTheQueueDuringAShot) {
  for (int k = 0; k < 11; ++k) shoot(g, Side::top, 0);
  aim(g, Side::top, 9);
  g.frames(15);
  g.click(330 + 360, 20);  // the shot glides for five frames
  g.key(movie::Key::space);
  g.frames(6);
  EXPECT_THAT(next_bugs(), ElementsAre(1, 1, 4, 4, 1));  // 1 1 1 1 0 0 turned once
  EXPECT_TRUE(g.shows_text("ХОДЫ: 12"));
}

TEST_F(LogicGameTest, EscapeOpensAndClosesTheMenu) {
  g.host_flag("escape_downed");
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Пауза"));
  EXPECT_TRUE(g.var("escape_downed").is_bool());
  EXPECT_THAT(g.sounds, ::testing::Contains("show_menu"));
  ASSERT_TRUE(g.press("Помощь"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Расположите жуков в соответствии с цветом подложки."));
  // Escape on an inner page goes back to the main page, so closing the menu from there takes a
  // second one.
  g.host_flag("escape_downed");
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Пауза"));  // back to the main page
  g.host_flag("escape_downed");
  g.frames(1);
  EXPECT_FALSE(g.shows_text("Пауза"));
}

TEST_F(LogicGameTest, MenuButtonThenEscapeResumesAndShootingWorksAgain) {
  ASSERT_TRUE(g.press("Меню"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Пауза"));
  g.host_flag("escape_downed");
  g.frames(1);
  EXPECT_FALSE(g.shows_text("Пауза"));
  shoot(g, Side::right, 4);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 1"));
}

TEST_F(LogicGameTest, FocusLossPausesAndAShotInFlightStillLands) {
  aim(g, Side::top, 3);
  g.frames(15);
  g.click(330 + 120, 20);
  g.host_flag("deactivated");
  g.frames(6);
  EXPECT_TRUE(g.shows_text("Пауза"));
  EXPECT_TRUE(g.shows_text("ХОДЫ: 1"));
  ASSERT_TRUE(g.press("Продолжить"));
  shoot(g, Side::top, 3);
  EXPECT_TRUE(g.shows_text("ХОДЫ: 2"));
}

TEST_F(LogicGameTest, SaveAndExitSendsScoreLevelAndScoreThenShowsTheTable) {
  g.host_flag("escape_downed");
  g.frames(1);
  // The test runs no frame of its own after this press, so the commands, the jump to "main" and
  // the score variables must come from the press itself. ElementsAre fixes the order of the
  // commands too.
  ASSERT_TRUE(g.press("Сохранить и выйти"));
  EXPECT_THAT(g.commands, ElementsAre(movie::Command{"saveScore", "0"}, movie::Command{"setLevel", "1"},
                                      movie::Command{"setGameScore", "0"}));
  EXPECT_THAT(g.frames_gone_to, ElementsAre("main"));
  EXPECT_TRUE(g.var("showscore").truthy());
  EXPECT_EQ(g.var("sv_type").text(), "logic");
  EXPECT_EQ(g.var("sv_player").text(), "Ната");
  EXPECT_EQ(g.var("sv_score").number(), 0);
}

// The level's points are already in the total while the result panel is open, so a restart from
// there keeps 972.
TEST_F(LogicGameTest, RestartKeepsTheScoreAndResetsTheMoves) {
  solve_level_one();
  g.host_flag("escape_downed");  // the menu over the result panel
  g.frames(1);
  ASSERT_TRUE(g.press("Начать уровень заново"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("УРОВЕНЬ: 1"));
  EXPECT_TRUE(g.shows_text("ХОДЫ: 0"));
  EXPECT_TRUE(g.shows_text("ОЧКИ: 972"));
}

TEST_F(LogicGameTest, OptionsSendTheMusicVolumeWithoutItsCueFactor) {
  g.host_flag("escape_downed");
  g.frames(1);
  ASSERT_TRUE(g.press("Настройки"));
  g.commands.clear();
  // The music thumb stands at 0: x = 190 + 179. Drag it to the middle of its travel.
  g.mouse(190 + 179, 90 + 112);
  // The thumb's travel is 135 wide, so a drag of 67.5 is half of it: setMusicVolume gets 50 and
  // SetVolume gets 32.
  g.down();
  g.frames(1);
  g.mouse(190 + 179 + 67.5, 90 + 112);
  g.frames(1);
  g.up();
  g.frames(1);
  EXPECT_THAT(g.commands, ElementsAre(movie::Command{"setMusicVolume", "50"}, movie::Command{"SelectFile", "Music.mo3"},
                                      movie::Command{"SetVolume", "32"}));
}

TEST_F(LogicGameTest, OptionsPlaceTheThumbsOfStrangeVolumesAtTheEnds) {
  g.set("musicvol", "1e300");
  g.set("soundvol", "-7");
  g.host_flag("escape_downed");
  g.frames(1);
  ASSERT_TRUE(g.press("Настройки"));
  g.frames(1);
  std::vector<double> thumbs;
  for (const auto& w : g.items<movie::Widget>())
    if (w.kind == movie::WidgetKind::slider) thumbs.push_back(w.value);
  // Volumes outside the range are clamped: 1e300 gives 1 and -7 gives 0. Music comes before sound,
  // as the settings page orders them.
  EXPECT_THAT(thumbs, ElementsAre(1.0, 0.0));
}

// Continuing a stored level starts there with a score of 0; the tutorial comes first when on.
TEST(LogicGameRun, ContinuedGameShowsTheLessonThenItsLevel) {
  GameDriver g{make_logic_game};
  g.set("last_lev", "4");
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Следуйте инструкциям"));
  ASSERT_TRUE(g.press("Пропустить урок"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("УРОВЕНЬ: 4"));
  EXPECT_TRUE(g.shows_text("ОЧКИ: 0"));
  EXPECT_EQ(g.musics.back(), "Music_2.mo3");
}

// The game opened on the stored level `last_lev`, its lesson off.
void open_at(GameDriver& g, const std::string& last_lev) {
  g.set("skiptutorial", "true");
  g.set("last_lev", last_lev);
  g.frames(1);
}

// The turns come before the shot, as the stored move expects its bug at the front of the queue. A
// failed assertion returns from this helper only; a caller that must stop as well wraps the call
// in ASSERT_NO_FATAL_FAILURE.
void play_solution(GameDriver& g, int level) {
  const auto moves = parse_solution(best_solution(level));
  ASSERT_TRUE(moves && !moves->empty()) << level;
  for (const Move& m : *moves) {
    for (int r = 0; r < m.rotations; ++r) g.key(movie::Key::space);
    shoot(g, m.side, m.line);
  }
  g.frames(1);
}

// The first press closes the result panel, sends the score and shows the congratulations; only the
// second leaves for "main". No setLevel is sent on this path.
TEST(LogicGameRun, FinishingLevelNineSendsOnlyTheScoreAndLeavesForTheTable) {
  GameDriver g{make_logic_game};
  open_at(g, "9");
  play_solution(g, 9);
  ASSERT_TRUE(g.press("ОК"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Поздравляем!"));
  const std::string score = std::to_string(9000 - par(9));
  EXPECT_THAT(g.commands, ElementsAre(movie::Command{"saveScore", score}));
  EXPECT_TRUE(g.var("showscore").truthy());
  EXPECT_EQ(g.var("sv_score").number(), 9000 - par(9));
  EXPECT_TRUE(g.frames_gone_to.empty());
  ASSERT_TRUE(g.press("ОК"));
  EXPECT_THAT(g.frames_gone_to, ElementsAre("main"));
}

// The result panel is still open, so the level has not advanced: setLevel gets 2, not 3, although
// the score already holds 2000 - par(2).
TEST(LogicGameRun, SavingFromTheResultPanelStoresTheSolvedLevelWithItsPoints) {
  GameDriver g{make_logic_game};
  open_at(g, "2");
  play_solution(g, 2);
  g.host_flag("escape_downed");
  g.frames(1);
  ASSERT_TRUE(g.press("Сохранить и выйти"));
  const std::string score = std::to_string(2000 - par(2));
  EXPECT_THAT(g.commands, ElementsAre(movie::Command{"saveScore", score}, movie::Command{"setLevel", "2"},
                                      movie::Command{"setGameScore", score}));
}

TEST(LogicGameRun, TheHelpPageReplaysTheLessonOverThePausedGame) {
  GameDriver g{make_logic_game};
  g.set("skiptutorial", "true");
  g.frames(1);
  g.host_flag("escape_downed");
  g.frames(1);
  ASSERT_TRUE(g.press("Помощь"));
  ASSERT_TRUE(g.press("Показать урок"));
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Следуйте инструкциям"));
  // The lesson covers the game: a stage-filling picture under it, nothing of the game at all.
  const auto& first = std::get<movie::Sprite>(g.scene().items.front());
  EXPECT_EQ(first.box, (movie::Rect{0, 0, 800, 600}));
  EXPECT_EQ(first.art, "background");
  EXPECT_FALSE(g.shows_text("УРОВЕНЬ")) << "the game's top bar";
  for (const auto& w : g.items<movie::Widget>()) EXPECT_NE(w.label, "Меню") << "the game's menu button";
  ASSERT_TRUE(g.press("Пропустить урок"));
  g.frames(1);
  EXPECT_FALSE(g.shows_text("Следуйте инструкциям"));
  EXPECT_TRUE(g.shows_text("Помощь")) << "back on the help page of the paused game";
  EXPECT_EQ(std::count(g.sounds.begin(), g.sounds.end(), "level_start"), 1) << "a replay starts no level";
}

TEST(LogicGameRun, AnUnusableStoredLevelStartsTheNearestLevel) {
  const std::pair<const char*, const char*> cases[] = {
      {"1e300", "УРОВЕНЬ: 9"}, {"-5", "УРОВЕНЬ: 1"}, {"abc", "УРОВЕНЬ: 1"}, {" 7 ", "УРОВЕНЬ: 7"}};
  for (const auto& [stored, shown] : cases) {
    // Each value needs a new driver, since the stored level is taken up when the game opens. Too
    // large a number ends at 9, a negative or unreadable one at 1, and blanks around a number are
    // ignored.
    GameDriver g{make_logic_game};
    open_at(g, stored);
    EXPECT_TRUE(g.shows_text(shown)) << stored;
  }
}

TEST(LogicGameRun, EveryStoredSolutionSolvesItsLevel) {
  for (int level = 1; level <= kLevels; ++level) {
    GameDriver g{make_logic_game};
    open_at(g, std::to_string(level));
    ASSERT_NO_FATAL_FAILURE(play_solution(g, level));
    // Level n is worth 1000 * n less the shots taken, so this fails if a stored solution takes
    // more or fewer shots than par(n).
    EXPECT_TRUE(g.shows_text(std::to_string(1000 * level - par(level)))) << level;
    EXPECT_TRUE(g.shows_text("Очки на текущем уровне:")) << level;
  }
}

}  // namespace
}  // namespace quelt::logic
