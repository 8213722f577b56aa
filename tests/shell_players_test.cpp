// The player screens as a player meets them: the first start, the list, a new name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_scenario.h"

namespace quelt::scenario::shell {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Drives the player screens through the headless game: the name screen that comes up when no
// player is stored, the list behind the main menu's change-player button, whose label is kept
// here, and the steps between them. Tests start from an empty store or fill it with store_players
// on frame 0, then type, press and dump. Results are read from the commands sent, the host's
// "players" value and the dumped widgets. That value puts the last player in front of the
// comma-separated list, and several expectations rest on this layout. Scripts let a frame pass
// between typing and OK so that the text is in the field first.
constexpr const char* kChangePlayer = "ЕСЛИ ЭТО НЕ ВЫ, КЛИКНИТЕ ЗДЕСЬ";

TEST(ShellPlayers, AFreshStoreAsksForANameAndAnnaIsWelcomed) {
  const auto [r, d] = play(kToMenu + "dump\ntype \"Anna\"\nframes 1\npress \"ОК\"\nframes 2\ndump\nget last_player\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_TRUE(shows_text(d[0], "Новый игрок"));
  // The script types without clicking the field first, so the name can only arrive if the screen
  // opens with the focus already there.
  ASSERT_EQ(widgets(d[0], "text_field").size(), 1u);
  EXPECT_TRUE(has_flag(widgets(d[0], "text_field")[0], "checked")) << "the field has the keyboard focus";
  EXPECT_THAT(commands(r), Contains("newPlayer Anna"));
  EXPECT_TRUE(shows_text(d[1], "Добро пожаловать, Anna!"));
  EXPECT_NE(widget(d[1], kChangePlayer), nullptr);
  EXPECT_EQ(r.get("last_player"), "Anna");
}

TEST(ShellPlayers, AQuickClickWithinOneFrameActsOnceThoughTheMainMenuOpensUnderThePointer) {
  // OK's centre lies over the game button of the main menu that it opens.
  const auto r = run(kToMenu + "type \"Anna\"\nframes 1\nmouse 400 337\ndown\nup\nframes 2\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(shows_text(dumps(r).at(0), "Добро пожаловать, Anna!"));
  EXPECT_EQ(r.cmds("Play").size(), 2u)
      << "OK's hover and click; the game button's hover is the same cue in the same frame";
}

TEST(ShellPlayers, TheFirstNameOfThePlayersReplyIsTheLastPlayerAndTheRestIsTheList) {
  const auto [r, d] = play(store_players({"Anna", "Boris", "Clara"}, "Anna") + kToMenu + "get last_player\npress " +
                           scenario::quoted(kChangePlayer) + "\ndump\n");
  ASSERT_TRUE(ran(r, d, 1));
  // The first "Anna" is the last player and the other three names are the list, so Anna appears
  // twice here but once in the rows.
  EXPECT_EQ(r.var("players"), "Anna,Anna,Boris,Clara");
  EXPECT_EQ(r.get("last_player"), "Anna");
  EXPECT_THAT(list_names(d[0]), ElementsAre("Anna", "Boris", "Clara"));
  const auto rows = widgets(d[0], "list_row");
  // The list dumps eight rows however many names there are; here five of them have empty labels,
  // which list_names leaves out.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_TRUE(has_flag(rows[0], "checked")) << "the first name is selected on entry";
  EXPECT_EQ(rows[0].number(1), 209);
}

TEST(ShellPlayers, TwelveNamesScrollThreeDownAndStopAtFour) {
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) names.push_back("Player" + std::to_string(i));
  const auto [r, d] =
      play(store_players(names, "Player1") + kToMenu + "press " + scenario::quoted(kChangePlayer) +
           "\ndump\npress \"▼\"\npress \"▼\"\npress \"▼\"\ndump\npress \"▼\"\npress \"▼\"\npress \"▼\"\n"
           "dump\nclick 300 250\ndump\n");
  ASSERT_TRUE(ran(r, d, 4));
  const auto thumb = [](const std::vector<Line>& dump) { return widgets(dump, "scroll_bar").at(0); };
  // Twelve names in eight rows leave 12 - 8 = 4 steps of scrolling. The numbers fit a track 127
  // long: 127 * 8 / 12 is about 85 for the thumb, which leaves 42 to travel. Three steps give 222
  // + 42 * 3 / 4 = 253.5, expected as 254, and four give 264.
  EXPECT_EQ(thumb(d[0]).number(8), 85) << "thumb length";
  EXPECT_EQ(thumb(d[0]).number(7), 222) << "thumb top";
  // The rows keep the stored order: three steps down, index 3 is Player4. Sorted as text, Player10
  // to Player12 would come before Player2.
  EXPECT_EQ(list_names(d[1]).front(), "Player4") << "curPos 3";
  EXPECT_EQ(thumb(d[1]).number(7), 254);
  // Six presses in all, but the fourth already reaches the end and the last two change nothing.
  EXPECT_EQ(list_names(d[2]).front(), "Player5") << "Down stops at curPos 4";
  EXPECT_EQ(list_names(d[2]).size(), 8u);
  EXPECT_EQ(thumb(d[2]).number(7), 264);
  // The selection belongs to the name, not to the row it was drawn in, so no visible row may
  // inherit it after scrolling.
  for (const Line& row : widgets(d[2], "list_row")) EXPECT_FALSE(has_flag(row, "checked")) << "Player1 scrolled away";
  // y = 250 is the third row: index 2 + curPos 4.
  const auto rows = widgets(d[3], "list_row");
  // Rows are 20 apart from y = 209, so the third starts at 249 and a click at 250 lands just
  // inside it. Index 2 + 4 = 6 is Player7.
  EXPECT_TRUE(has_flag(rows[2], "checked"));
  EXPECT_EQ(rows[2].field(4), "Player7");
  EXPECT_EQ(rows[2].number(1), 209 + 20 * 2);
}

TEST(ShellPlayers, DeletingTheOnlyNameLeavesNothingSelectedAndOkDoesNothing) {
  const auto [r, d] = play(store_players({"Anna"}, "Anna") + kToMenu + "press " + scenario::quoted(kChangePlayer) +
                           "\npress \"Удалить\"\ndump\npress \"Выбрать\"\nframes 2\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_THAT(commands(r), Contains("deletePlayer Anna"));
  // The setLastPlayer sent by store_players is on frame 0 and not in this list, so a match here
  // could only come from the OK button.
  EXPECT_THAT(commands(r), Not(Contains(::testing::StartsWith("setLastPlayer"))));
  EXPECT_TRUE(list_names(d[0]).empty());
  for (const Line& row : widgets(d[0], "list_row")) EXPECT_FALSE(has_flag(row, "checked"));
  EXPECT_TRUE(shows_text(d[1], "Выберите себя в списке")) << "OK left the list screen showing";
}

TEST(ShellPlayers, EmptyAndDuplicateNamesAreRefusedSilentlyAndEscapeGoesBackToTheList) {
  const auto [r, d] =
      play(store_players({"Anna", "Boris"}, "Anna") + kToMenu + "press " + scenario::quoted(kChangePlayer) +
           "\npress \"Новый\"\npress \"ОК\"\ntype \"Boris\"\nframes 1\npress \"ОК\"\nframes 1\n"
           "dump\nkey escape\nframes 1\ndump\nkey escape\nframes 1\ndump\n");
  ASSERT_TRUE(ran(r, d, 3));
  // The names stored on frame 0 are not counted here either. The empty name is tried first, and
  // the screen has to stay open for "Boris" to be typed afterwards.
  EXPECT_THAT(commands(r), Not(Contains(::testing::StartsWith("newPlayer"))));
  EXPECT_EQ(widgets(d[0], "text_field").at(0).field(4), "Boris") << "the refused name stays in the field";
  EXPECT_TRUE(shows_text(d[1], "Выберите себя в списке"));
  EXPECT_TRUE(shows_text(d[2], "Добро пожаловать, Anna!"));
}

TEST(ShellPlayers, CyrillicTypingBackspaceAndPastedControlCharacters) {
  const auto r = run(kToMenu +
                     "type \"Анна\"\nframes 1\nkey backspace\ntype \"я\\tи\\nк\"\nframes 1\n"
                     "press \"ОК\"\nframes 1\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  // Backspace takes the whole last letter, though a Cyrillic letter is two bytes in UTF-8: "Анна"
  // becomes "Анн". The tab and the line break in the pasted text are dropped, which leaves "яик"
  // to append.
  EXPECT_THAT(commands(r), Contains("newPlayer Анняик"));
  EXPECT_TRUE(shows_text(dumps(r).at(0), "Добро пожаловать, Анняик!"));
}

TEST(ShellPlayers, TypingAndABackspaceOfOneFrameAreTakenInTheOrderTheyCame) {
  const auto r = run(kToMenu +
                     "type \"Annx\"\ntype-key backspace\ntype \"a\"\nframes 1\n"
                     "press \"ОК\"\nframes 1\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  // Only the order of arrival gives this name: "Annx", then "Ann", then "Anna". Taking all the
  // text before the key would leave "Annx", and taking the key first would leave "Annxa".
  EXPECT_THAT(commands(r), Contains("newPlayer Anna"));
}

TEST(ShellPlayers, AVeryLongNameAndNamesWithTheReplySeparatorsDoNotBreakTheMenu) {
  const std::string longest(6000, 'w');
  const auto r = run(kToMenu + "type " + scenario::quoted(longest) + "\nframes 1\npress \"ОК\"\nframes 2\npress " +
                     scenario::quoted(kChangePlayer) +
                     "\npress \"Новый\"\ntype \"A,B;C|D\"\nframes 1\npress \"ОК\"\n"
                     "frames 2\npress " +
                     scenario::quoted(kChangePlayer) + "\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_THAT(commands(r), Contains("newPlayer " + longest));
  EXPECT_THAT(commands(r), Contains("newPlayer A,B;C|D"));
  // The reply splits the new name at its comma: "A" becomes the last player, "B;C|D" a name.
  EXPECT_EQ(r.var("players"), "A,B;C|D," + longest + ",A,B;C|D");
  const auto names = list_names(dumps(r).at(0));
  // Cut at its commas, the reply has five parts: "A", "B;C|D", the long name, "A" and "B;C|D". The
  // first is taken as the last player and the other four fill the list, although only two players
  // are stored.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "B;C|D");
  EXPECT_EQ(names[1], longest) << "the row holds the whole name; its picture ends it where the row ends";
  EXPECT_EQ(names[2], "A");
}

}  // namespace
}  // namespace quelt::scenario::shell
