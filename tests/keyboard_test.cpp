// The whole game with the keys alone: every menu screen walked with the focus ring, a level of the
// adventure and of the endless game and a logic puzzle played to their ends, the lessons on the
// way; and the keys playing a shot as the mouse does. No script here moves the pointer or presses
// a button of the mouse.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game_scenario.h"
#include "keys_scenario.h"
#include "logic/solution.h"
#include "shell_scenario.h"

namespace quelt::scenario::keys {
namespace {

using board::Aim;
using board::Side;
using game::kGroupFromTheLeft;
using game::to_menu;
using shell::shows_text;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Plays a script of the keys, checking first that it is one.
Played keys_only(const std::string& script) {
  EXPECT_FALSE(uses_the_mouse(script)) << script;
  return play(script);
}

// The pointer rests at the stage's corner, where it aims at the left side's first line: the keys
// take the aim over from there.
constexpr Aim kPointersAim{Side::left, 0};

TEST(Keyboard, EveryMenuScreenIsWalkedWithTheFocusAndEachGoesBackWithEscape) {
  const std::string s =
      "frames 184\n"
      // The first start: the new-player screen, its field holding the keys; Enter is its OK.
      "dump\ntype \"Анна\"\nkey up\nkey return\nframes 2\n"
      // The main menu starts on its main action; up to the change of player.
      "dump\nkey up\ndump\nkey return\nframes 2\n"
      // The player list starts on its first name; down the list to New, and a second player.
      "dump\n" +
      keys({"down", "down", "down", "down"}) +
      "dump\nkey return\nframes 2\ntype \"Борис\"\nkey tab\ndump\nkey return\nframes 2\n"
      // Back to the list, Anna chosen again with Enter on her row, then on "Выбрать".
      "key up\nkey return\nframes 2\nkey return\nkey down\nkey down\nkey down\nkey down\nkey return\nframes 2\n"
      "dump\n"
      // The options: the sliders in steps of 5, the boxes with Enter, Escape back.
      "key down\nkey return\nframes 2\ndump\n" +
      keys({"left", "left", "down", "left", "down", "return", "down", "return"}) +
      "dump\nkey escape\nframes 2\n"
      // The high scores: they start on the way back; round to a tab and Enter on it.
      "key down\nkey down\nkey return\nframes 3\ndump\n" +
      keys({"down", "return"}) +
      "frames 1\ndump\nkey escape\nframes 2\n"
      // The game type and the logic game's new-or-continue, left with Cancel and Escape.
      "dump\nkey return\nframes 1\n" +
      keys({"down", "down", "return"}) + "frames 2\n" + keys({"down"}) + "dump\nkey return\nframes 2\n" +
      "dump\nkey escape\nframes 2\ndump\nkey escape\nframes 2\n";
  const auto [r, d] = keys_only(s);
  ASSERT_TRUE(ran(r, d, 15));
  EXPECT_TRUE(shows_text(d[0], "Как вас зовут?"));
  EXPECT_TRUE(focused(d[0]).empty()) << "no ring before a key";
  EXPECT_THAT(focused(d[1]), ElementsAre("Играть"));
  EXPECT_TRUE(shows_text(d[1], "Добро пожаловать, Анна!")) << "Up stayed in the field; Enter was its OK";
  EXPECT_THAT(focused(d[2]), ElementsAre("ЕСЛИ ЭТО НЕ ВЫ, КЛИКНИТЕ ЗДЕСЬ"));
  EXPECT_THAT(focused(d[3]), ElementsAre("Анна")) << "the first name of the list";
  EXPECT_THAT(focused(d[4]), ElementsAre("Новый")) << "past the empty rows, the scroll buttons and Выбрать";
  EXPECT_THAT(focused(d[5]), ElementsAre("ОК")) << "Tab leaves the field";
  EXPECT_TRUE(shows_text(d[6], "Добро пожаловать, Анна!")) << "chosen back from the list";
  EXPECT_THAT(focused(d[7]), ElementsAre("Звук"));
  EXPECT_THAT(focused(d[8]), ElementsAre("Полный экран"));
  EXPECT_THAT(focused(d[9]), ElementsAre("Назад"));
  EXPECT_THAT(focused(d[10]), ElementsAre("Приключение")) << "the endless table shows: its tab is no button";
  EXPECT_THAT(focused(d[11]), ElementsAre("Играть"));
  EXPECT_THAT(focused(d[12]), ElementsAre("Отмена")) << "the logic game, with no game to continue";
  EXPECT_TRUE(shows_text(d[13], "Выбор игры"));
  EXPECT_TRUE(shows_text(d[14], "Главное меню"));
  const auto cmds = commands(r, 185);
  EXPECT_THAT(cmds, IsSupersetOf({"newPlayer Анна", "newPlayer Борис", "setLastPlayer Анна", "setSoundVolume 95",
                                  "setSoundVolume 90", "setMusicVolume 95", "undoFullScreen ", "setGameType 2"}));
  EXPECT_EQ(r.get("skiptutorial"), std::nullopt);
  EXPECT_THAT(cmds, Contains("Exit ")) << "Escape on the main menu, as ever";
  // A press sounds on the way down, a move as the pointer entering would.
  EXPECT_GT(r.named("cmd", "Play").size(), 20u);
}

// A new adventure from the main menu: the start map, the first two lessons played and the third
// skipped from its pause, the start panel, and a level won with one shot on a board set for it,
// its bar all but full; then the map of the next level and its play.
TEST(Keyboard, AnAdventureLevelIsPlayedToItsEndAndTheLessonsOnTheWay) {
  // Each screen is given time for its replies (new-or-continue offers Continue until they come).
  const std::string s =
      to_menu() + "key return\nkey return\nframes 2\nkey return\nframes 3\ndump\nkey return\nframes 3\n" +
      // tutor1: right, row 1; tutor2: right, row 0 (each lesson's gun starts at the
      // pointer's aim, left 0).
      steer(kPointersAim, {Side::right, 1}, 3) + "frames 10\nkey space\nframes 60\ndump\n" + "key return\nframes 3\n" +
      steer(kPointersAim, {Side::right, 0}, 3) + "frames 10\nkey space\nframes 60\nkey return\nframes 3\n" +
      // tutor3 paused; the ring round to "Пропустить урок".
      "key escape\nframes 1\ndump\nkey tab\nkey return\nframes 12\ndump\nkey return\nframes 30\n" +
      "level \"1 191.5\"\nframes 1\nboard \"" + kGroupFromTheLeft + "\"\n" + steer(kPointersAim, {Side::left, 2}, 6) +
      "frames 12\nkey space\nframes 16\ndump\n" + "frames 150\ndump\nkey return\nframes 20\ndump\n";
  const auto [r, d] = keys_only(s);
  ASSERT_TRUE(ran(r, d, 7));
  EXPECT_TRUE(shows_text(d[0], "Уровень 1-1")) << "the start map";
  EXPECT_THAT(focused(d[0]), ElementsAre("Играть"));
  EXPECT_TRUE(shows_text(d[1], "УРОК ВЫПОЛНЕН"));
  EXPECT_TRUE(shows_text(d[1], "пробел — выстрел")) << "the lesson tells the keys while they are in use";
  EXPECT_THAT(focused(d[1]), ElementsAre("ОК"));
  EXPECT_TRUE(shows_text(d[2], "пауза"));
  EXPECT_THAT(focused(d[2]), ElementsAre("Продолжить"));
  EXPECT_TRUE(shows_text(d[3], "Совет")) << "the lesson skipped, the start panel";
  EXPECT_THAT(focused(d[3]), ElementsAre("ОК"));
  EXPECT_EQ(game::score(d[4]), 6) << "the group of three from the left into row 2";
  EXPECT_TRUE(focused(d[4]).empty()) << "no ring on the board";
  EXPECT_TRUE(shows_text(d[5], "Уровень 1-2")) << "the level won, the map of the next";
  EXPECT_TRUE(shows_text(d[6], "1-2"));
  EXPECT_FALSE(shows_text(d[6], "Уровень 1-2")) << "the map gone: the level in play";
  const auto cmds = commands(r);
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "Play 18_LevelUp.ogg"), 1) << "the level complete";
}

TEST(Keyboard, AnEndlessLevelIsPlayedToItsEnd) {
  const std::string s = to_menu() + keys({"return", "down", "return"}) +
                        "frames 3\nkey escape\nframes 1\nkey tab\nkey return\nframes 14\nkey return\nframes 30\n" +
                        "level \"1 191.5\"\nframes 1\nboard \"" + kGroupFromTheLeft + "\"\n" +
                        steer(kPointersAim, {Side::left, 2}, 6) + "frames 12\nkey space\nframes 160\ndump\n";
  const auto [r, d] = keys_only(s);
  ASSERT_TRUE(ran(r, d, 1));
  EXPECT_EQ(r.cmds("setGameType").at(0).field(1), "1");
  const auto label = std::find_if(d[0].begin(), d[0].end(), [](const Line& l) { return l.field(4) == "УРОВЕНЬ"; });
  ASSERT_NE(label, d[0].end());
  EXPECT_EQ(std::next(label)->field(4), "2") << "the next level in play";
  EXPECT_EQ(game::score(d[0]), 6);
  EXPECT_THAT(commands(r), Contains("Play 11_Level _Complete.ogg"));
}

// Held, Space pumps a strong bug as the held left button does: the same board, the same score and
// the same sounds either way.
TEST(Keyboard, SpaceHeldPumpsAStrongBugAsTheLeftButtonDoes) {
  const std::string bugs_only = kGroupFromTheLeft.substr(0, kGroupFromTheLeft.find(" gun="));
  const std::string board =
      to_menu() + game::kNewAdventure + "board \"" + bugs_only + " gun=13 next=3\"\n" + game::aim('L', 2);
  const auto by_mouse = run(board + "down\nframes 30\nup\nframes 40\ndump\n");
  const auto by_keys = run(board + "key-down space\nframes 30\nkey-up space\nframes 40\ndump\n");
  ASSERT_EQ(by_mouse.status, 0) << by_mouse.errors;
  ASSERT_EQ(by_keys.status, 0) << by_keys.errors;
  auto bugs = [](const Transcript& r) {
    std::vector<std::string> out;
    const auto d = dumps(r);
    for (const Line& l : d.at(0))
      if (l.kind == "sprite" && l.field(4) == "bug") out.push_back(l.field(0) + "," + l.field(1) + ":" + l.field(5));
    return out;
  };
  EXPECT_EQ(bugs(by_keys), bugs(by_mouse));
  EXPECT_EQ(game::score(dumps(by_keys).at(0)), game::score(dumps(by_mouse).at(0)));
  EXPECT_EQ(commands(by_keys), commands(by_mouse));
  EXPECT_THAT(commands(by_keys), Contains("Play 20_power_fly.ogg")) << "it fired by itself, at power 3";
}

// The stored best solution of the first puzzle, steered with the arrows, turned with Space and
// shot with Z, from the logic game's choice to the next puzzle.
TEST(Keyboard, ALogicPuzzleIsSolvedToItsEnd) {
  const auto moves = quelt::logic::parse_solution(quelt::logic::best_solution(1));
  ASSERT_TRUE(moves && !moves->empty());
  std::string s = to_menu() + keys({"return", "down", "down", "return"}) + "frames 2\nkey return\nframes 2\n" +
                  "key escape\nframes 1\nkey tab\nkey return\nframes 3\n";
  Aim at = kPointersAim;
  for (const quelt::logic::Move& m : *moves) {
    for (int k = 0; k < m.rotations; ++k) s += "key space\n";
    const Aim to{m.side, m.line};
    s += steer(at, to, 10) + "frames 15\nkey z\nframes 6\n";
    at = to;
  }
  s += "frames 1\ndump\nkey return\nframes 2\ndump\n";
  const auto [r, d] = keys_only(s);
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "лучшее решение: " + std::to_string(moves->size())));
  EXPECT_TRUE(shows_text(d[0], std::to_string(1000 - static_cast<int>(moves->size()))));
  EXPECT_THAT(focused(d[0]), ElementsAre("ОК"));
  EXPECT_TRUE(shows_text(d[1], "УРОВЕНЬ: 2"));
  EXPECT_TRUE(shows_text(d[1], "Z — выстрел")) << "the shoot key shown while the keys play";
}

// The screens know their widgets by the labels they show, so the focus starts where it does in
// Russian and Enter in the name field is still the OK beside it.
TEST(Keyboard, InEnglishTheFocusStartsOnTheSameWidgets) {
  const std::string s = "frames 184\ntype \"Anna\"\nkey return\nframes 2\ndump\n" + keys({"return", "return"}) +
                        "frames 2\nkey return\nframes 3\ndump\nkey return\nframes 3\n" + "key escape\nframes 1\ndump\n";
  EXPECT_FALSE(uses_the_mouse(s));
  Options english;
  english.language = "en";
  const Transcript r = run(s, english);
  const auto d = dumps(r);
  ASSERT_TRUE(ran(r, d, 3));
  EXPECT_TRUE(shows_text(d[0], "Welcome, Anna!")) << "Enter in the field was its OK";
  EXPECT_THAT(focused(d[0]), ElementsAre("Play"));
  EXPECT_THAT(focused(d[1]), ElementsAre("Play")) << "the start map";
  EXPECT_THAT(focused(d[2]), ElementsAre("Continue")) << "the lesson paused";
}

}  // namespace
}  // namespace quelt::scenario::keys
