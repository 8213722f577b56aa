/*
 * Drives a small game through a MovieControl and watches two numbers: control.picture(), which
 * moves on when a picture is drawn anew, and the game's own count of widget runs. The game's tick
 * shows the order a still frame needs: begin the ui's frame, ask widgets_act, act, compare what
 * the game holds, then keep the picture or redraw. The fixture has already run one frame, so its
 * tests start with a picture on the stage.
 */
#include "shell/play/still_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "shell/play/redraw_frame.h"

namespace quelt::play {
namespace {

// A game of one number, shown with the root variable "x" and a button; a frame may move the
// number on by itself, and its picture may show the movie's frame.
class Game : public movie::Movie {
 public:
  int number = 0;
  int step = 0;              // added to the number every frame
  bool shows_frame = false;  // the picture reads the movie's frame
  bool drawing = true;       // off: a frame on which this game does not show its picture
  std::string unseen;        // shown, but not compared: a game's fault
  int widget_runs = 0, clicks = 0;

  void tick(movie::MovieRuntime& rt) override {
    ui.begin_frame(rt.input(), rt.scene());
    const bool widgets = still.widgets_act(rt);
    // Leaves without calling show, so the frame number StillFrames holds falls behind and the next
    // frame shown is drawn anew.
    if (!drawing) return;
    const auto redraw = [&] { picture(rt); };
    act_then_redraw(
        ui, rt, still,
        [&] {
          if (widgets) {
            ++widget_runs;
            // Clicks are counted in this pass only; redraw runs picture again and drops its
            // result.
            if (picture(rt)) ++clicks;
          } else {
            ui.skip_frame();
          }
          number += step;
        },
        [&] {
          // shows_frame is compared as well, because it alters the picture while the number stays
          // the same.
          return last.changed({number, shows_frame});
        },
        redraw);
  }

  movie::Ui ui;
  StillFrames still;
  LastFrame<std::pair<int, bool>> last;

 private:
  bool picture(movie::MovieRuntime& rt) {
    std::string s = rt.get("x").text() + " " + std::to_string(number) + unseen;
    if (shows_frame) s += " at " + std::to_string(rt.frame());
    rt.scene().add(movie::text(s, {0, 0, 100, 20}, 16));
    return ui.button("OK", {0, 40, 100, 40});
  }
};

struct StillFramesTest : ::testing::Test {
  StillFramesTest() {
    auto movie = std::make_unique<Game>();
    game = movie.get();
    control.LoadMovie(std::move(movie));
    control.SetVariable("x", "one");
    drew();
  }
  // Runs a frame and says whether it drew its picture anew.
  bool drew(const movie::Input& input = {}) {
    const uint64_t picture = control.picture();
    control.advance(input);
    return control.picture() != picture;
  }
  // Item 0 is the text, which picture adds before the button.
  std::string shown() const { return std::get<movie::Text>(control.scene().items.at(0)).text; }
  movie::MovieControl control{std::make_unique<movie::SeededRandom>(1)};
  Game* game = nullptr;
};

TEST_F(StillFramesTest, AFrameThatChangesNothingKeepsThePictureAndRunsNoWidget) {
  EXPECT_FALSE(drew());
  // Taken after one more frame: the fixture's frame counted as a change, so the frame after it
  // still ran the widgets.
  const int runs = game->widget_runs;
  EXPECT_FALSE(drew());
  EXPECT_FALSE(drew());
  EXPECT_EQ(game->widget_runs, runs) << "with nothing new, no widget can act";
  EXPECT_EQ(shown(), "one 0");
}

TEST_F(StillFramesTest, TheGameTheInputAndTheVariablesDrawItAgain) {
  drew();
  game->step = 1;
  EXPECT_TRUE(drew()) << "the game moved on by itself";
  EXPECT_EQ(shown(), "one 1");
  EXPECT_TRUE(drew());
  game->step = 0;
  drew();
  EXPECT_FALSE(drew());

  control.SetVariable("x", "two");
  EXPECT_TRUE(drew()) << "a variable set to another value";
  EXPECT_EQ(shown(), "two 2");
  EXPECT_FALSE(drew());

  movie::Input over;
  over.mouse_x = 50;
  over.mouse_y = 60;
  EXPECT_TRUE(drew(over)) << "the pointer moved onto the button";
  EXPECT_FALSE(drew(over));
  const int runs = game->widget_runs;
  movie::Input click = over;
  // Pressed and released in one input makes a whole click within a single frame.
  click.left_pressed = click.left_released = true;
  drew(click);
  EXPECT_EQ(game->widget_runs, runs + 1);
  EXPECT_EQ(game->clicks, 1) << "a click always reaches the widgets";
  drew(click);
  EXPECT_EQ(game->clicks, 2) << "and so does a second one just like it";
}

TEST_F(StillFramesTest, APictureThatReadsTheMoviesFrameIsDrawnEveryFrame) {
  game->shows_frame = true;
  drew();
  // Drawn although the game holds the same as before, since drawing the last picture read the
  // movie's frame.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(drew()) << "frame " << k;
  game->shows_frame = false;
  EXPECT_TRUE(drew());
  EXPECT_FALSE(drew());
}

TEST_F(StillFramesTest, AFrameWithoutThisGamesPictureDrawsItAgain) {
  game->drawing = false;
  drew();
  EXPECT_TRUE(control.scene().items.empty());
  game->drawing = true;
  EXPECT_TRUE(drew()) << "another picture stood in between";
  EXPECT_FALSE(drew());
}

#ifndef NDEBUG
TEST_F(StillFramesTest, ADebugBuildStopsAtAKeptPictureThatIsNoLongerRight) {
  drew();
  // Not part of the compared pair, so the frame counts as unchanged although its text would now be
  // "one 0!".
  game->unseen = "!";
  EXPECT_DEATH(drew(), "kept a picture that is no longer right: item 0 of 2 differs");
}
#endif

TEST(LastFrame, TellsAChangeFromTheFirstCallOn) {
  LastFrame<int> last;
  // 0 is also an int's default, so this shows that the first call does not compare with one.
  EXPECT_TRUE(last.changed(0)) << "nothing was remembered yet";
  EXPECT_FALSE(last.changed(0));
  EXPECT_TRUE(last.changed(1));
  EXPECT_FALSE(last.changed(1));
}

}  // namespace
}  // namespace quelt::play
