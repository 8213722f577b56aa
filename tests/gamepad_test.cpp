// The game on a gamepad alone, through a virtual one that SDL attaches without hardware: the
// menus and a level played, its buttons for the swap, the hint and the pause, a pad pulled out
// mid-game, one that has no mapping, and a direction held.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game_scenario.h"
#include "keys_scenario.h"
#include "shell_scenario.h"

namespace quelt::scenario::keys {
namespace {

using game::kGroupFromTheLeft;
using game::to_menu;
using shell::shows_text;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The pad's buttons, pressed one after the other.
std::string pad(const std::vector<std::string>& buttons) {
  std::string s;
  for (const std::string& b : buttons) s += "pad " + b + "\n";
  return s;
}

// The codes of the gun's bug and of the next bug in its slot, as drawn.
std::vector<int> gun_and_next(const std::vector<Line>& dump) {
  std::vector<int> out;
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == "launcher") out.push_back(static_cast<int>(l.number(5)));
  for (const Line& l : dump)
    if (l.kind == "sprite" && l.field(4) == "bug" && l.number(0) > 690) out.push_back(static_cast<int>(l.number(5)));
  return out;
}

TEST(Gamepad, PlaysTheMenusAndALevelAndAPadPulledOutPausesWithTheMusicPlayingOn) {
  const std::string s =
      to_menu() + "pad-connect\n" + pad({"a", "a"}) + "frames 2\n" + pad({"a"}) + "frames 3\n" + pad({"a"}) +
      "frames 3\n"
      // The first lesson paused with Start, skipped from its pause; the start panel's OK.
      + pad({"start", "dpad-right", "a"}) + "frames 12\n" + pad({"a"}) + "frames 30\n" + "board \"" +
      kGroupFromTheLeft + "\"\nframes 2\ndump\n" + pad({"x"}) + "frames 2\ndump\n" + pad({"x", "y"}) +
      "frames 2\ndump\n" +
      // The left stick steers from the pointer's aim (left 0) to left 2, and A shoots.
      pad({"stick-left", "stick-left"}) + "frames 12\n" + pad({"a"}) +
      "frames 100\ndump\n"
      // Start pauses; down to Help and in, B back out, Start resumes.
      + pad({"start"}) + "frames 1\ndump\n" + pad({"dpad-down", "a"}) + "frames 1\ndump\n" + pad({"b"}) +
      "frames 1\ndump\n" + pad({"start"}) + "frames 2\ndump\npad-disconnect\nframes 2\ndump\n";
  ASSERT_FALSE(uses_the_mouse(s));
  const auto [r, d] = play(s);
  ASSERT_TRUE(ran(r, d, 9));
  EXPECT_THAT(gun_and_next(d[0]), ElementsAre(2, 3)) << "the fixture's gun and next bug";
  EXPECT_THAT(gun_and_next(d[1]), ElementsAre(3, 2)) << "X swaps them";
  EXPECT_THAT(gun_and_next(d[2]), ElementsAre(2, 3));
  EXPECT_EQ(game::count_art(d[2], "arrow"), 1) << "Y shows the hint";
  EXPECT_EQ(game::score(d[3]), 6) << "the group of three from the left into row 2";
  EXPECT_TRUE(shows_text(d[4], "Пауза"));
  EXPECT_THAT(focused(d[4]), ElementsAre("Продолжить"));
  EXPECT_TRUE(shows_text(d[5], "Помощь"));
  EXPECT_TRUE(shows_text(d[5], "1 / 7")) << "the keys' and the pad's own pages after the others, while in use";
  EXPECT_THAT(focused(d[6]), ElementsAre("Помощь")) << "B went back to the button that led away";
  EXPECT_FALSE(shows_text(d[7], "Пауза")) << "Start resumed";
  EXPECT_TRUE(shows_text(d[8], "Пауза")) << "the pad pulled out paused the game";
  const auto pulled = r.cmds("Pause");
  EXPECT_TRUE(pulled.empty()) << "the music plays on";
  EXPECT_EQ(r.vars("deactivated").size(), 1u);
  EXPECT_TRUE(r.vars("pauseMusic").empty());
}

TEST(Gamepad, OneWithoutAMappingIsNamedOnceOnStandardErrorAndIgnored) {
  const auto [r, d] = play(to_menu() + "pad-connect unmapped\n" + pad({"a", "dpad-down"}) + "frames 2\ndump\n");
  ASSERT_TRUE(ran(r, d, 1));
  EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
  EXPECT_NE(r.errors.find("has no gamepad mapping"), std::string::npos) << r.errors;
  EXPECT_TRUE(shows_text(d[0], "Главное меню")) << "nothing pressed";
  EXPECT_TRUE(focused(d[0]).empty());
}

// A direction held repeats at the game's own pace; the window losing the focus lets it go.
TEST(Gamepad, ADirectionHeldRepeatsAndGoesUpWithTheFocus) {
  const auto [r, d] = play(to_menu() + "pad-connect\npad dpad-down\npad-down dpad-down\nframes " +
                           std::to_string(movie::MovieRuntime::kKeyRepeatDelay + 1) +
                           "\ndump\nfocus-out\nframes 40\nfocus-in\nframes 1\ndump\n");
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_THAT(focused(d[0]), ElementsAre("Рекорды")) << "Играть, then a press and one repeat";
  EXPECT_THAT(focused(d[1]), ElementsAre("Рекорды")) << "no repeat once the focus went";
}

}  // namespace
}  // namespace quelt::scenario::keys
