// The keys a desktop game answers on every screen: F11 and Alt+Enter switch the display mode as
// the options' full-screen box does, and the box follows; the close box and Alt+F4 end the game
// as "Exit" does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_scenario.h"

namespace quelt::scenario::shell {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

std::vector<std::string> modes(const Transcript& r) {
  std::vector<std::string> out;
  for (const Line& l : r.all("mode")) out.push_back(l.field(0));
  return out;
}

const std::string kAnna = store_players({"Anna"}, "Anna");

// Why a run stopped: its script error, or what it printed on standard error.
std::string failure(const Transcript& r) {
  const auto errors = r.all("error");
  return errors.empty() ? r.errors : errors.front().field(0);
}

bool full_screen_box_ticked(const std::vector<Line>& dump) {
  const Line* box = widget(dump, "Полный экран");
  return box && has_flag(*box, "checked");
}

TEST(DesktopKeys, F11AndAltEnterSwitchTheModeAndTheOptionsBoxFollows) {
  const auto r = run(kAnna + kToMenu +
                     "key f11\nframes 2\nget fullsceen\npress \"Настройки\"\nframes 1\ndump\n"
                     "press \"Полный экран\"\nframes 2\nkey alt+return\nframes 2\ndump\n");
  ASSERT_EQ(r.status, 0) << failure(r);
  EXPECT_THAT(modes(r), ElementsAre("full", "windowed", "full", "windowed"));
  EXPECT_EQ(r.get("fullsceen"), "") << "false, to the movie";
  const auto d = dumps(r);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FALSE(full_screen_box_ticked(d[0])) << "F11 went to the window and the box shows it";
  EXPECT_FALSE(full_screen_box_ticked(d[1]));
  // The box, clicked after F11, asked for full screen: it read the mode F11 had left.
  EXPECT_THAT(commands(r), Contains("doFullScreen "));
  // The shortcuts' requests are the host's own; the movie sent none of them.
  EXPECT_THAT(commands(r), Not(Contains("undoFullScreen ")));
}

TEST(DesktopKeys, F11BeforeTheMainMenuStillReachesTheBox) {
  const auto r = run(kAnna + "frames 10\nkey f11\n" + kToMenu + "press \"Настройки\"\nframes 1\ndump\n");
  ASSERT_EQ(r.status, 0) << failure(r);
  EXPECT_THAT(modes(r), ElementsAre("full", "windowed"));
  EXPECT_FALSE(full_screen_box_ticked(dumps(r).at(0)));
}

// What the end of a run looks like: the sound bank's frees, then the program's end.
std::vector<std::string> ending(const Transcript& r) {
  std::vector<std::string> out;
  for (const Line& l : r.lines)
    if (l.kind == "exit" || (l.kind == "audio" && l.field(0).ends_with("Free")))
      out.push_back(l.kind + " " + l.field(0));
  return out;
}

TEST(DesktopKeys, TheCloseBoxAndAltF4EndTheGameAsExitDoes) {
  const auto by_exit = run(kToMenu + "send Exit \"\"\nset after \"1\"\n");
  ASSERT_EQ(by_exit.status, 0) << by_exit.errors;
  ASSERT_EQ(ending(by_exit).size(), 31u) << "the music, the 29 effects and the end";
  for (const char* closing : {"close", "key alt+f4"}) {
    SCOPED_TRACE(closing);
    const auto r = run(kToMenu + closing + "\nset after \"1\"\n");
    ASSERT_EQ(r.status, 0) << failure(r);
    EXPECT_EQ(ending(r), ending(by_exit));
    EXPECT_TRUE(r.vars("after").empty()) << "nothing runs after the end";
  }
}

}  // namespace
}  // namespace quelt::scenario::shell
