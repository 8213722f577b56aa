// The movie from its first frame to the main menu and around the menu's screens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "shell_scenario.h"

namespace quelt::scenario::shell {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

// Plays scripts against the headless game and checks the printed transcript, from the first intro
// frame to the main menu and the screens behind it. The menu tests store a player with kAnna, run
// kToMenu, then press, dump and read back; the boot tests start with an empty store and count
// frames. Buttons are pressed and looked up by their Russian labels, so a changed label breaks
// both the script and its expectations. What kAnna sends falls on frame 0, which commands() leaves
// out by default, so its results hold what the game sent later.
const std::string kAnna = store_players({"Anna"}, "Anna");

// Gives -1 for a command that was never sent. No frame has that number, so a comparison with the
// expected frame fails cleanly instead of reading from an empty list.
long first_frame_of(const Transcript& r, const std::string& command) {
  const auto found = r.cmds(command);
  return found.empty() ? -1 : found.front().frame;
}

TEST(ShellBoot, InitTwiceThenTheIntroThenTheMainFrameWithItsMusicAndQueries) {
  // Frames count from 0: after 182 of them the last one run is 181, still the intro, and one more
  // runs frame 182, the main frame. The two dumps stand on either side of that change.
  const auto r = run("frames 182\ndump\nframes 1\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const auto inits = r.cmds("Init");
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(inits[0].frame, 0);
  EXPECT_EQ(inits[1].frame, 2) << "frame 91 is the second tick";
  // commands() joins name and argument with a space, so a command without an argument ends in one.
  // IsSupersetOf leaves the order open and allows other commands.
  EXPECT_THAT(commands(r, 182), IsSupersetOf({"PlayLoop Music.mo3", "getVolumes ", "getLastPlayer ", "getPlayers "}));
  EXPECT_EQ(first_frame_of(r, "getVolumes"), 182);
  const auto d = dumps(r);
  ASSERT_EQ(d.size(), 2u);
  const auto sprite = [](const std::vector<Line>& dump, const std::string& art) {
    return std::count_if(dump.begin(), dump.end(),
                         [&](const Line& l) { return l.kind == "sprite" && l.field(4) == art; });
  };
  EXPECT_EQ(sprite(d[0], "logo"), 1);
  EXPECT_EQ(sprite(d[1], "logo"), 0);
  EXPECT_EQ(sprite(d[1], "background"), 1);
}

TEST(ShellBoot, AnOldRuntimeSendsOneInstallFlashAndNothingElse) {
  const auto r = run("frames 400\nclick 400 300\n", {.runtime_version = "WIN 7,0,19,0"});
  ASSERT_EQ(r.status, 0) << r.errors;
  // Read from all("cmd") because commands() would skip frame 0. ElementsAre then fails on a second
  // command anywhere in the run, even one caused by the click.
  std::vector<std::string> sent;
  for (const Line& l : r.all("cmd")) sent.push_back(l.field(0));
  EXPECT_THAT(sent, ElementsAre("InstallFlash"));
}

TEST(ShellBoot, APressInTheFirstSkipWindowShortensTheIntro) {
  // Tick k shows frame 89 + k. A click before frame 110 does nothing; after 25 ticks the
  // playhead stands at 113, the press jumps to 159, and the main frame comes 112 ticks later.
  const auto early = run("frames 5\nclick 400 300\nframes 18\ndown\nframes 1\nup\nframes 200\n");
  // getVolumes is first sent on the main frame, so its frame dates the end of the intro. The press
  // falls on tick 25 and shows 159; frame 270 then comes at tick 136 and the main frame at 25 +
  // 112 = 137.
  EXPECT_EQ(first_frame_of(early, "getVolumes"), 137);
  // A key with the playhead at 208 jumps to 249: the main frame 22 ticks later.
  const auto late = run("frames 120\nkey space\nframes 100\n");
  // 120 ticks are numbered 0 to 119, which puts the playhead at 89 + 119 = 208. The key on tick
  // 120 shows 249, and 120 + 22 = 142.
  EXPECT_EQ(first_frame_of(late, "getVolumes"), 142);
  const auto unskipped = run("frames 80\nkey space\nframes 100\nkey space\nframes 100\n");
  EXPECT_EQ(first_frame_of(unskipped, "getVolumes"), 182) << "keys at frames 168 and 269 fall outside the windows";
}

// The high scores are opened from the main menu, so pressing "Рекорды" also checks that Escape
// left the options screen, without a dump of its own. The frame after each of the first three
// Escapes lets the main menu show before the next input.
TEST(ShellMenu, EscapeGoesOneStepBackOnEachScreenAndExitsFromTheMainMenu) {
  const auto [r, d] =
      play(kAnna + kToMenu +
           "press \"Играть\"\nkey escape\nframes 1\ndump\npress \"Настройки\"\n"
           "key escape\nframes 1\npress \"Рекорды\"\nkey escape\nframes 1\ndump\nkey escape\nframes 5\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "Добро пожаловать, Anna!"));
  EXPECT_TRUE(shows_text(d[1], "Добро пожаловать, Anna!"));
  EXPECT_EQ(r.cmds("Exit").size(), 1u);
  EXPECT_EQ(r.lines.back().kind, "exit");
}

TEST(ShellMenu, AnEscapeMeantForTheScreenThatJustClosedDoesNotEndTheGame) {
  // The options screen closes with its button and Escape goes down on the very next frame: the
  // press began before the main menu could be seen. The press after it ends the game.
  const auto [r, d] = play(kAnna + kToMenu +
                           "press \"Настройки\"\npress \"ОК\"\nkey escape\nframes 5\ndump\n"
                           "key escape\nframes 5\n");
  ASSERT_TRUE(ran(r, d, 1));
  EXPECT_TRUE(shows_text(d[0], "Добро пожаловать, Anna!"));
  // Both presses have to reach the movie. Without the count of two, an Escape that got lost on the
  // way would look the same as one that was rightly ignored.
  std::vector<long> escapes;
  for (const Line& l : r.all("var"))
    if (l.field(0) == "escape_downed" && l.field(1) == "true") escapes.push_back(l.frame);
  ASSERT_EQ(escapes.size(), 2u);
  const auto exits = r.cmds("Exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits.front().frame, escapes[1]) << "only the second press ends the game";
}

TEST(ShellMenu, ButtonsSoundOnEntryAndPressAndActOnRelease) {
  const auto [r, d] = play(kAnna + kToMenu +
                           "mouse 400 313\nframes 1\nmouse 400 314\nframes 1\ndown\nframes 1\ndump\n"
                           "mouse 10 10\nup\nframes 1\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  // The order is fixed: the cue for entering, then the cue for pressing. Leaving the button and
  // releasing outside it must not add a third.
  std::vector<std::string> played;
  for (const Line& l : r.cmds("Play")) played.push_back(l.field(1));
  EXPECT_THAT(played, ElementsAre("07_button_2.ogg", "07_button.ogg"));
  EXPECT_TRUE(has_flag(*widget(d[0], "Играть"), "pressed"));
  EXPECT_NE(widget(d[1], "Играть"), nullptr) << "released outside: nothing happens";
}

TEST(ShellMenu, TheEndlessGameOpensWithoutItsLessonOnceTutorialsAreOff) {
  const auto [r, d] = play(kAnna + kToMenu +
                           "send setSoundVolume \"30\"\npress \"Настройки\"\npress \"Показывать обучение\"\n"
                           "press \"ОК\"\npress \"Играть\"\npress \"Бесконечная игра\"\nframes 14\ndump\n"
                           "get skiptutorial\nget game_type\n");
  ASSERT_TRUE(ran(r, d, 1));
  // Game type 1 is the endless game; the stored scores in these tests use 0 for the adventure and
  // 2 for logic.
  EXPECT_THAT(commands(r), Contains("setGameType 1"));
  EXPECT_TRUE(shows_text(d[0], "УРОВЕНЬ")) << "the first level's board, not a lesson";
  EXPECT_TRUE(shows_text(d[0], "Правая кнопка мыши меняет местами"));
  EXPECT_EQ(r.get("skiptutorial"), "true");
  EXPECT_EQ(r.get("game_type"), "1");
}

TEST(ShellMenu, NewOrContinueAsksForTheStoredGameAndOffersContinueOnlyForOne) {
  const std::string to_adventure = "press \"Играть\"\npress \"Приключение\"\nframes 1\ndump\n";
  const auto fresh = run(kAnna + kToMenu + to_adventure + "press \"Новая игра\"\nget last_time\nget last_lev\n");
  ASSERT_EQ(fresh.status, 0) << fresh.errors;
  const auto cmds = commands(fresh);
  const auto at = std::find(cmds.begin(), cmds.end(), "getLevel Anna");
  ASSERT_NE(at, cmds.end());
  // The six queries have to follow each other directly, in this order, starting at getLevel.
  EXPECT_THAT(std::vector<std::string>(at, at + 6),
              ElementsAre("getLevel Anna", "getGameScore Anna", "getPLScores Anna", "getTime Anna", "getBombs Anna",
                          "getCages Anna"));
  // The button is there without a stored game too; the missing "enabled" flag is what shows that
  // it can't be used.
  EXPECT_FALSE(has_flag(*widget(dumps(fresh).at(0), "Продолжить"), "enabled"));
  EXPECT_EQ(fresh.get("last_time"), "96");
  EXPECT_EQ(fresh.get("last_lev"), "1");

  const auto saved = run(kAnna + "send setGameType \"0\"\nsend setGameScore \"1200\"\nsend setLevel \"7\"\n" + kToMenu +
                         to_adventure + "press \"Продолжить\"\nframes 1\ndump\nget last_score\n");
  ASSERT_EQ(saved.status, 0) << saved.errors;
  // Level 7 reads as 2-3, which fits levels counted from 1 with four in the first group: 4 + 3 =
  // 7.
  EXPECT_TRUE(shows_text(dumps(saved).at(0), "уровень 2-3"));
  EXPECT_TRUE(shows_text(dumps(saved).at(1), "Уровень 2-3")) << "the map of the saved level";
  EXPECT_EQ(saved.get("last_score"), "1200");
}

TEST(ShellMusic, PauseThenResumeReplaysTheMenuMusicAndASecondResumeSendsNothing) {
  const auto r = run(kAnna + kToMenu +
                     "frames 2\nfocus-out\nframes 2\nfocus-in\nframes 2\nset resumeMusic \"true\"\n"
                     "frames 2\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  // Collecting starts at the pause so that the menu's first PlayLoop, sent when the main frame
  // opened, stays out of the list.
  const long paused = first_frame_of(r, "Pause");
  ASSERT_GT(paused, 0);
  std::vector<std::string> music;
  for (const std::string& c : commands(r, paused))
    if (c.find("Music.mo3") != std::string::npos || c.starts_with("SetVolume")) music.push_back(c);
  // The list covers the rest of the run, so a second resume that replayed the music would show up
  // as extra entries. SetVolume names no file and applies after a SelectFile, hence the separate
  // test for it in the filter. A stored volume of 100 is sent as 64.
  EXPECT_THAT(music, ElementsAre("Pause Music.mo3", "PlayLoop Music.mo3", "SelectFile Music.mo3", "SetVolume 64",
                                 "SelectFile Music.mo3", "SetTrack_0 Music.mo3"));
}

}  // namespace
}  // namespace quelt::scenario::shell
