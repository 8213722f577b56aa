// The adventure as a player meets it: the bar and the score, the map between levels with the
// stage checkpoints, saving and continuing, losing and winning the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game_scenario.h"
#include "shell_scenario.h"

namespace quelt::scenario::game {
namespace {

using shell::shows_text;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The commands from the first one named `first` on, as many as `n`.
std::vector<std::string> from(const std::vector<std::string>& cmds, const std::string& first, size_t n) {
  const auto at = std::find(cmds.begin(), cmds.end(), first);
  // A command that was not sent gives an empty list, so a caller's ElementsAre fails with a
  // readable difference. The count is also cut to what is left after the match, so asking for 5
  // near the end gives a shorter list.
  if (at == cmds.end()) return {};
  return {at, at + static_cast<std::ptrdiff_t>(std::min<size_t>(n, static_cast<size_t>(cmds.end() - at)))};
}

bool sends_progress(const std::vector<std::string>& cmds) {
  // Matches on the start of the command, since the value follows the name. Commands that a script
  // puts in with "send" are not among those looked at: a test may seed setLevel that way and still
  // expect no progress here.
  return std::any_of(cmds.begin(), cmds.end(), [](const std::string& c) {
    return c.starts_with("setLevel") || c.starts_with("setTime") || c.starts_with("setGameScore") ||
           c.starts_with("setCages") || c.starts_with("setBombs");
  });
}

// The bombs in a dump's board.
int bombs_in(const std::vector<Line>& dump) {
  int bombs = 0;
  // Field 4 of a sprite line is its art and field 5 its code. Codes 21 to 29 count as bombs, so
  // the 24, 26 and 28 in the boards below do, and the strong bug 12 does not.
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == "bug" && l.number(5) > 20 && l.number(5) < 30) ++bombs;
  return bombs;
}

// A shot of a group of three on the board set by the fixture, its cascade played out under the
// pause menu (where the bar does not drain).
const std::string kGroupUnderThePause =
    "board \"" + kGroupFromTheLeft + "\"\n" + aim('L', 2) + "dump\n" + shoot('L', 2) + "key escape\nframes 100\ndump\n";

TEST(Adventure, AGroupOfThreeOnOneOneAddsItsShareOfTheBar) {
  // The first dump is taken aimed but before the shot, the second under the pause menu once the
  // cascade is over. Their difference is the group's gain less the one frame that drained in
  // between.
  const auto [r, d] = play(to_menu() + kNewAdventure + kGroupUnderThePause);
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "1-1"));
  EXPECT_EQ(score(d[1]), 6) << "1 + 2 + 3 points";
  // 1.3 x 6 / 300 x 192 units, less one frame of aiming at 0.033 x 1.05 before the release (the
  // dump rounds to hundredths).
  EXPECT_NEAR(bar(d[1]) - bar(d[0]), 4.992 - 0.03465, 0.011);
  EXPECT_TRUE(shows_text(d[1], "Уровень 1-1     Очки 6"));
  // 98.46 / 0.03465 is about 2841 frames of play left, which the menu shows as 113 seconds.
  EXPECT_TRUE(shows_text(d[1], "Времени осталось: 1:53")) << "98.46 units at 0.03465 a frame";
}

// The sprites of an art in a dump with their code, in the order drawn.
std::vector<int> codes_of(const std::vector<Line>& dump, const std::string& art) {
  std::vector<int> codes;
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == art) codes.push_back(static_cast<int>(l.number(5)));
  return codes;
}

TEST(Adventure, BurstingBugsSparkAndLowTimeTurnsTheBarRed) {
  // The first four dumps are the still board, the burst 16 frames after the shot, the board at
  // rest and a bar set to 10 units. The last four look at the won level 15 frames apart, because
  // the length of the cascade before the fly-off is not fixed.
  const auto [r, d] = play(to_menu() + kNewAdventure + "dump\nboard \"" + kGroupFromTheLeft + "\"\n" + aim('L', 2) +
                           shoot('L', 2) + "frames 16\ndump\nframes 40\ndump\nlevel \"3 10\"\nframes 20\ndump\n" +
                           "level \"4 191.9\"\nframes 1\nboard \"" + kGroupFromTheLeft + "\"\n" + aim('L', 2) +
                           shoot('L', 2) + "frames 30\ndump\nframes 15\ndump\nframes 15\ndump\nframes 15\ndump\n");
  ASSERT_TRUE(ran(r, d, 8));
  EXPECT_EQ(count_art(d[0], "spark"), 0) << "a still board";
  EXPECT_GT(count_art(d[1], "spark"), 3) << "the group of three bursting";
  const std::vector<int> colours = codes_of(d[1], "spark");
  // all_of holds for an empty list too; the spark count above is what proves there are colours to
  // compare.
  EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](int c) { return c == 2; })) << "in the bugs' colour";
  EXPECT_EQ(count_art(d[2], "spark") + count_art(d[2], "flash"), 0) << "and at rest again";
  EXPECT_NE(codes_of(d[1], "bar"), std::vector<int>{8});
  EXPECT_EQ(codes_of(d[3], "bar"), std::vector<int>{8}) << "red below the alert's level";
  EXPECT_EQ(count_art(d[3], "flash"), 1) << "with its glow beating";
  // Whenever the cascade the refill may bring is over, the bugs fly off under the ribbon and confetti.
  const auto fly_off =
      std::find_if(d.begin() + 4, d.end(), [](const auto& dump) { return shows_text(dump, "Уровень пройден!"); });
  // Has to be an ASSERT: the lines below dereference the iterator, which is the end when none of
  // the four dumps caught the ribbon.
  ASSERT_NE(fly_off, d.end()) << "over the fly-off";
  EXPECT_GT(count_art(*fly_off, "spark"), 0) << "confetti";
  EXPECT_EQ(count_art(*fly_off, "banner"), 1) << "the ribbon alone: no next bug's name under it";
}

TEST(Adventure, TheClickOnResumeIsNoShot) {
  // Column 0 holds 2 ? 2: a bug of colour 2 shot from the left into row 1 makes a group of three.
  // The point aims at that line and lies on the menu's first button.
  const std::string board = "2 3 4 5 6 7 / 4 5 6 7 8 1 / 2 6 7 8 1 3 / 5 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 8 gun=2";
  // The pointer rests on the line before Escape opens the menu, and both clicks come at that same
  // point. The 40 frames after each click give a shot time to score, so a click that leaked
  // through the menu would show in the first dump.
  const auto [r, d] = play(to_menu() + kNewAdventure + "board \"" + board +
                           "\"\nmouse 260 182\nframes 12\nkey escape\n"
                           "frames 2\nclick 260 182\nframes 40\ndump\nclick 260 182\nframes 40\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_FALSE(shows_text(d[0], "Пауза")) << "the menu closed";
  EXPECT_EQ(score(d[0]), 0) << "the click closed the menu and nothing more";
  EXPECT_EQ(score(d[1]), 6) << "the next click at the same place shoots";
}

// The bugs standing on the board in a dump, by their box and code (the gun and the slot left out).
std::vector<std::string> board_bugs(const std::vector<Line>& dump) {
  std::vector<std::string> bugs;
  // Fields 0 and 1 are the left and top of the sprite's box. The board's window is 360 units each
  // way, from 220 and 110, with the far edges excluded; the slot's bug at 708 falls outside, and
  // the gun's bug is drawn as "launcher" and not "bug".
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == "bug" && l.number(0) >= 220 && l.number(0) < 580 && l.number(1) >= 110 &&
        l.number(1) < 470)
      bugs.push_back(l.field(0) + "," + l.field(1) + " " + l.field(5));
  return bugs;
}

TEST(Adventure, TheReleaseFiresAtTheLineThePressWasMadeOnWhereverThePointerWent) {
  // From the left into row 2 the gun's bug (a plain 2, or a strong 12 at power 2) makes a group.
  for (const std::string gun : {"2", "12"}) {
    SCOPED_TRACE("gun bug " + gun);
    std::string board = kGroupFromTheLeft;
    // Relies on the shared board text containing "gun=2": if it did not, find would give npos and
    // replace would throw. The loop's copy is changed, so the second pass starts from the plain
    // text again.
    board.replace(board.find("gun=2"), 5, "gun=" + gun);
    // Ends with the button held down. The three runs share this start and the same release, and
    // differ only in where the pointer goes in between: nowhere, to another line, or into the
    // bottom strip.
    const std::string pressed = to_menu() + kNewAdventure + "board \"" + board + "\"\n" + aim('L', 2) + "down\n";
    const std::string released = "frames 6\nup\nframes 100\ndump\n";
    const auto [r0, straight] = play(pressed + "frames 1\n" + released);
    const auto [r1, dragged] = play(pressed + "frames 1\nmouse " + point('T', 4) + "\n" + released);
    const auto [r2, strip] = play(pressed + "frames 1\nmouse 400 590\n" + released);
    ASSERT_TRUE(ran(r0, straight, 1));
    ASSERT_TRUE(ran(r1, dragged, 1));
    ASSERT_TRUE(ran(r2, strip, 1));
    EXPECT_EQ(score(straight[0]), 6) << "the group of three";
    EXPECT_EQ(score(dragged[0]), 6) << "released over column 4 from the top, fired into row 2 from the left";
    // Equal scores could come from two different lines, so the boards are compared bug by bug.
    // This also needs the runs to draw the same new bugs for the same shot.
    EXPECT_EQ(board_bugs(dragged[0]), board_bugs(straight[0]));
    EXPECT_EQ(score(strip[0]), 0) << "a release in the bottom strip fires nothing";
    EXPECT_THAT(codes_of(strip[0], "launcher"), ElementsAre(std::stoi(gun))) << "the bug is still in the gun";
  }
}

TEST(Adventure, TheMapsPlayButtonSleepsUnderThePauseMenu) {
  // The play button lies below the menu's box, in sight.
  const auto r = run(to_menu() + kAdventureChoice +
                     "press \"Новая игра\"\nframes 3\nkey escape\nframes 2\n"
                     "click 565 562\nframes 5\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(shows_text(dumps(r).at(0), "Пауза"));
  EXPECT_THAT(commands(r), Not(Contains("Play 16_Go.ogg"))) << "the start map is still waiting";
}

TEST(Adventure, TheRightButtonSwapsTheGunBugWithTheNextOne) {
  const auto r = run(to_menu() + kNewAdventure + "board \"" + kGroupFromTheLeft +
                     " next=10\"\nframes 2\nrclick\n"
                     "frames 2\ndump\nget RMouseUp\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto d = dumps(r).at(0);
  // Zero is neither expected code, so a gun or slot sprite missing from the dump fails the checks
  // below.
  int gun = 0, slot = 0;
  for (const Line& l : d) {
    if (l.kind == "sprite" && l.field(4) == "launcher") gun = static_cast<int>(l.number(5));
    // The slot's bug has the same art as those on the board and is told apart by its left edge,
    // 708.
    if (l.kind == "sprite" && l.field(4) == "bug" && l.number(0) == 708) slot = static_cast<int>(l.number(5));
  }
  EXPECT_EQ(gun, 10) << "the rainbow bug came from the slot";
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(r.get("RMouseUp"), "false") << "acknowledged";
}

TEST(Adventure, WinningOneFourOpensTheMapOfTwoOneWithTheStageCheckpoint) {
  // Levels are numbered on through the stages: 4 is 1-4, 5 is 2-1, 12 is 3-3 and 64 is 10-7. The
  // bar is full at 192, so from 191.5 the 4.992 units of a group of three win the level at once.
  const auto [r, d] =
      play(to_menu() + kAdventureChoice +
           "press \"Новая игра\"\nframes 3\ndump\npress \"Играть\"\nframes 3\n"
           "press \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 30\nlevel \"4 191.5\"\nframes 1\n"
           "board \"" +
           kGroupFromTheLeft + "\"\n" + aim('L', 2) + shoot('L', 2) + "frames 120\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "Уровень 1-1")) << "the start map";
  EXPECT_TRUE(shows_text(d[1], "Уровень 2-1"));
  EXPECT_TRUE(shows_text(d[1], "Очки за уровень: 6"));
  EXPECT_TRUE(shows_text(d[1], "радужный жук")) << "2-1 is the shipped rainbow_lev: its lesson opens over the map";
  const auto cmds = commands(r);
  // The checkpoint starts the new stage with the bar at half, 96 of 192, and a score of 0,
  // although the map has just shown six points for the level.
  EXPECT_THAT(from(cmds, "setLevel 5", 3), ElementsAre("setLevel 5", "setTime 96", "setGameScore 0"));
  // from() looks at the first match only; the count rules out a second setLevel, from the start
  // map or from a repeated checkpoint.
  EXPECT_EQ(std::count_if(cmds.begin(), cmds.end(), [](const std::string& c) { return c.starts_with("setLevel"); }), 1)
      << "the start map sends no checkpoint";
  EXPECT_THAT(cmds, Contains("Play 18_LevelUp.ogg"));
  // Searched from the back, since the menu and the level may have set tracks before the map did.
  const auto track =
      std::find_if(cmds.rbegin(), cmds.rend(), [](const std::string& c) { return c.starts_with("SetTrack"); });
  ASSERT_NE(track, cmds.rend());
  EXPECT_EQ(*track, "SetTrack_5 Music.mo3") << "the map's music";
}

TEST(Adventure, SavingMidThreeThreeAndContinuingThere) {
  // Both runs get this same home, so the second one finds the store that the first one left.
  DataHome home;
  // Six points first, so that the saved game is one the menu offers to continue.
  const auto saved = run(to_menu() + kNewAdventure + "level \"12 57.43\"\nframes 40\nboard \"" + kGroupFromTheLeft +
                             "\"\n" + aim('L', 2) + shoot('L', 2) +
                             "frames 100\n"
                             "board \"1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / "
                             "3 4 5 6 7 24 web=0,0 web=3,4\"\nframes 2\nkey escape\ndump\n"
                             "press \"Сохранить и выйти\"\nframes 2\nget showscore\n",
                         home);
  ASSERT_EQ(saved.status, 0) << saved.errors;
  // Read under the pause menu, where the bar does not drain, so it is the value the save should
  // send.
  const double at_save = bar(dumps(saved).at(0));
  const auto cmds = commands(saved);
  // The board put down just before the save has two webs and one bomb, code 24. These are the 2
  // cages and 1 bomb expected below, and no shot follows that could change them.
  const auto save = from(cmds, "setLevel 12", 5);
  ASSERT_EQ(save.size(), 5u);
  EXPECT_EQ(save[0], "setLevel 12");
  ASSERT_TRUE(save[1].starts_with("setTime "));
  // substr(8) skips "setTime " with its space, which is why the prefix is asserted first. The dump
  // rounds to hundredths, so it can be off by 0.005; 0.006 leaves a little room for the
  // arithmetic.
  EXPECT_NEAR(std::stod(save[1].substr(8)), at_save, 0.006) << "the bar as it stood";
  EXPECT_THAT(std::vector<std::string>(save.begin() + 2, save.end()),
              ElementsAre("setCages 2", "setBombs 1", "setGameScore 6"));
  EXPECT_EQ(saved.get("showscore"), "false");

  // Anna and her progress are in the store already.
  const auto resumed = run("frames 184\n" + kAdventureChoice +
                               "press \"Продолжить\"\nframes 3\ndump\npress \"Играть\"\n"
                               "frames 8\ndump\n",
                           home);
  ASSERT_EQ(resumed.status, 0) << resumed.errors;
  const auto d = dumps(resumed);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(shows_text(d[0], "Уровень 3-3"));
  EXPECT_FALSE(sends_progress(commands(resumed))) << "3-3 is no stage's first level";
  // The fraction is dropped and not rounded: a saved 60.9 would come back as 60. Exact equality
  // also means that the bar has not begun to drain in the 8 frames since the play button.
  EXPECT_EQ(bar(d[1]), std::trunc(std::stod(save[1].substr(8)))) << "the saved bar's whole units";
  EXPECT_EQ(score(d[1]), 6);
  EXPECT_EQ(count_art(d[1], "web"), 2);
  const int bombs = bombs_in(d[1]);
  EXPECT_TRUE(bombs == 1 || bombs == 2) << bombs << " bombs: the saved one and the level's, at most 2";
}

TEST(Adventure, TheBombsLeftOnAWonLevelAreCarriedOntoTheNextBoard) {
  // The group board with two bombs in the corners of its last column, which the shot leaves be:
  // with the two carried the next level holds two, whatever its own draw (at most 2 in all).
  const std::string board =
      "1 2 3 4 5 26 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 28 gun=2 next=3";
  // Winning 1-2 leads to the map of 1-3, and the bombs are counted only after its play button has
  // brought up the new board.
  const auto [r, d] = play(to_menu() + kNewAdventure + "level \"2 191.5\"\nframes 1\nboard \"" + board + "\"\n" +
                           aim('L', 2) + shoot('L', 2) + "frames 120\ndump\npress \"Играть\"\nframes 12\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "Уровень 1-3")) << "the map of the next level";
  EXPECT_TRUE(shows_text(d[1], "1-3"));
  EXPECT_EQ(bombs_in(d[1]), 2);
}

TEST(Adventure, SavingDuringTheFlyOffSavesTheLevelToCome) {
  const auto r = run(to_menu() + kNewAdventure + "level \"2 191.5\"\nframes 1\nboard \"" + kGroupFromTheLeft + "\"\n" +
                     aim('L', 2) + shoot('L', 2) + "frames 50\nkey escape\nframes 1\npress \"Сохранить и выйти\"\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto cmds = commands(r);
  // The two sounds bracket the moment of the save: the level's end has been played, the map's
  // arrival has not. Without both checks a change in timing could turn this into a save from the
  // board or from the map.
  ASSERT_THAT(cmds, Contains("Play 11_Level _Complete.ogg")) << "the fly-off had begun";
  ASSERT_THAT(cmds, Not(Contains("Play 18_LevelUp.ogg"))) << "... and not ended";
  // Level 2 was being played but 3 is saved, with a fresh bar of 96 and not the nearly full one on
  // screen. The six points count already, and the group board had no bombs to carry over.
  EXPECT_THAT(from(cmds, "setLevel 3", 5),
              ElementsAre("setLevel 3", "setTime 96", "setCages 0", "setBombs 0", "setGameScore 6"));
}

TEST(Adventure, ContinuingAtAStagesFirstLevelSavesItsCheckpointAgain) {
  // The stored progress is seeded before the menu appears, so that it offers to continue. The
  // seeded 900 differs from the checkpoint's 0, which shows that the checkpoint was sent anew.
  const auto r = run(to_menu("send setGameType \"0\"\nsend setLevel \"5\"\nsend setGameScore \"900\"\n") +
                     kAdventureChoice + "press \"Продолжить\"\nframes 3\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(shows_text(dumps(r).at(0), "Уровень 2-1"));
  // The same map does open its lesson when it is reached by winning 1-4.
  EXPECT_FALSE(shows_text(dumps(r).at(0), "радужный жук")) << "a resumed game's first map shows no lesson";
  EXPECT_THAT(from(commands(r), "setLevel 5", 3), ElementsAre("setLevel 5", "setTime 96", "setGameScore 0"));
}

TEST(Adventure, ADamagedSavedLevelOpensAtTheNearestLevelThereIs) {
  // Text that is no number and a number below the first level both give 1-1; one above the last
  // gives 10-7. The saved time is "NaN" in each case and must not keep the map from opening.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "Уровень 1-1"}, {"99", "Уровень 10-7"}, {"-3", "Уровень 1-1"}};
  for (const auto& [saved, shown] : cases) {
    const auto r = run(to_menu(std::string("send setGameType \"0\"\nsend setLevel \"") + saved +
                               "\"\nsend setGameScore \"900\"\nsend setTime \"NaN\"\n") +
                       kAdventureChoice + "press \"Продолжить\"\nframes 3\ndump\n");
    ASSERT_EQ(r.status, 0) << saved << ": " << r.errors;
    EXPECT_TRUE(shows_text(dumps(r).at(0), shown)) << saved;
    EXPECT_TRUE(shows_text(dumps(r).at(0), "Очки: 900")) << saved << ": the saved score stands";
  }
}

TEST(Adventure, LosingLeavesTheSavedProgressAndShowsTheScore) {
  // The bar is set to 0.2 units, which 1-1's rate of 0.03465 a frame would use up in 6 frames, so
  // 60 are ample for the game to end. The two getters at the end read the store back after the
  // loss.
  const auto r = run(to_menu("send setGameType \"0\"\nsend setLevel \"12\"\nsend setGameScore \"500\"\n"
                             "send setTime \"80\"\n") +
                     kAdventureChoice +
                     "press \"Продолжить\"\nframes 3\npress \"Играть\"\nframes 3\n"
                     "level \"12 0.2\"\nframes 60\ndump\npress \"ОК\"\nframes 3\nget sv_type\n"
                     "send getGameScore \"Anna\"\nsend getLevel \"Anna\"\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(shows_text(dumps(r).at(0), "Игра окончена"));
  const auto cmds = commands(r);
  EXPECT_THAT(cmds, Contains("saveScore 500"));
  // The seeded level, score and time went in through "send" and do not count here; only a command
  // from the game itself would.
  EXPECT_FALSE(sends_progress(cmds));
  EXPECT_EQ(r.get("sv_type"), "adventure");
  EXPECT_EQ(r.var("last_score"), "500") << "the stored progress as it was";
  EXPECT_EQ(r.var("last_lev"), "12");
}

TEST(Adventure, WinningSixtyFourEndsInVictory) {
  const auto r = run(to_menu() + kNewAdventure + "level \"64 191.9\"\nframes 1\nboard \"" + kGroupFromTheLeft + "\"\n" +
                     aim('L', 2) + shoot('L', 2) + "frames 80\ndump\nget showscore\nget sv_score\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(shows_text(dumps(r).at(0), "Победа!"));
  EXPECT_THAT(commands(r), Contains("saveScore 6"));
  EXPECT_EQ(r.get("showscore"), "true");
  EXPECT_EQ(r.get("sv_score"), "6");
  // 64 is the last level, so winning it must neither save a next one nor open a map with its
  // music.
  EXPECT_THAT(commands(r), Not(Contains("setLevel 65")));
  EXPECT_THAT(commands(r), Not(Contains("SetTrack_4 Music.mo3"))) << "the last level's tune plays on";
}

TEST(Adventure, EscapeFocusLossAndClicksInEveryMomentLeaveAGameThatGoesOn) {
  // One script goes through the start map, the lesson, the start panel, play and the fly-off,
  // interrupting each in turn. The four dumps mark the points where the state is certain.
  std::string s = to_menu() + kAdventureChoice + "press \"Новая игра\"\nframes 3\n";
  s += "key escape\nframes 1\ndump\nkey escape\nframes 1\nfocus-out\nframes 1\nfocus-in\npress \"Продолжить\"\n";
  s += "press \"Играть\"\nframes 3\nfocus-out\nframes 2\nfocus-in\npress \"Пропустить урок\"\nframes 3\n";
  s += "key escape\nframes 12\npress \"Продолжить\"\nframes 2\ndump\n";  // the drop-in, then the panel
  s += "rclick\nrclick\nkey escape\nframes 1\nkey escape\npress \"ОК\"\nframes 1\n";
  // The points run diagonally from (60, 30) to (687, 547), crossing the board and the space around
  // it. No frames pass between the clicks in the script, so many of them arrive while an earlier
  // turn is still playing.
  for (int k = 0; k < 12; ++k)  // clicks as fast as the frames come, in every phase of the turns they start
    s += "click " + std::to_string(60 + 57 * k) + " " + std::to_string(30 + 47 * k) + "\nrclick\n";
  // After 80 frames to settle, the level, bar and board are set afresh, so whatever the clicks did
  // cannot affect the win that follows. Level 6 is 2-2, hence the map of 2-3 below.
  s += "frames 80\nlevel \"6 191.5\"\nframes 1\nboard \"" + kGroupFromTheLeft + "\"\n" + aim('L', 2) + shoot('L', 2);
  // Focus is lost 40 frames after the winning shot and the menu stays up for 80 more, long enough
  // for the fly-off to end beneath it.
  s += "frames 40\nfocus-out\nframes 80\ndump\npress \"Продолжить\"\nframes 2\ndump\n";  // the fly-off paused
  const auto [r, d] = play(s);
  ASSERT_TRUE(ran(r, d, 4));
  EXPECT_TRUE(shows_text(d[0], "Пауза")) << "Escape on the start map";
  EXPECT_TRUE(shows_text(d[1], "Совет")) << "the start panel waits out the menu";
  EXPECT_TRUE(shows_text(d[2], "Пауза"));
  EXPECT_TRUE(shows_text(d[2], "Уровень 2-3")) << "the fly-off ended under the menu and the map opened";
  // The play button is looked up as a widget and not as text: it has to be there again for the
  // game to go on once the menu has closed.
  EXPECT_TRUE(shell::widget(d[3], "Играть") != nullptr);
  EXPECT_FALSE(shows_text(d[3], "Пауза"));
}

}  // namespace
}  // namespace quelt::scenario::game
