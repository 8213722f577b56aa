#include "platform/movie/picture_memo.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt::movie {
namespace {

// Shows the text of the root variable "x" through a memo whose look the test sets.
class Shower : public Movie {
 public:
  long look = 0;
  bool drawing = true;  // off: a frame on which this drawer does not show its picture
  std::string unseen;   // shown, but no part of the look: a drawer's fault
  void tick(MovieRuntime& rt) override {
    if (!drawing) return;
    memo.show(rt, look, [&] { rt.scene().add(text(rt.get("x").text() + unseen, {0, 0, 100, 20}, 16)); });
  }
  PictureMemo memo;
};

struct PictureMemoTest : ::testing::Test {
  PictureMemoTest() {
    auto movie = std::make_unique<Shower>();
    shower = movie.get();
    control.LoadMovie(std::move(movie));
    control.SetVariable("x", "one");
    control.advance({});
  }
  // Runs a frame and says whether it drew the picture anew. (A debug build draws a kept picture
  // too, to check it, so only the control can tell.)
  bool drew(const Input& input = {}) {
    const uint64_t picture = control.picture();
    control.advance(input);
    return control.picture() != picture;
  }
  MovieControl control{std::make_unique<SeededRandom>(1)};
  Shower* shower = nullptr;
};

TEST_F(PictureMemoTest, AStillFrameKeepsTheLastPicture) {
  EXPECT_FALSE(drew());
  EXPECT_FALSE(drew());
  ASSERT_EQ(control.scene().items.size(), 1u);
  EXPECT_EQ(std::get<Text>(control.scene().items[0]).text, "one");
}

TEST_F(PictureMemoTest, WhatFeedsThePictureDrawsItAgain) {
  control.SetVariable("x", "two");
  EXPECT_TRUE(drew()) << "a variable set to another value";
  EXPECT_EQ(std::get<Text>(control.scene().items[0]).text, "two");
  control.SetVariable("x", "two");
  EXPECT_FALSE(drew()) << "a variable set to the value it has";

  Input moved;
  moved.mouse_x = 10;
  EXPECT_TRUE(drew(moved)) << "the pointer moved";
  EXPECT_FALSE(drew(moved));
  Input click = moved;
  click.left_pressed = click.left_released = true;
  EXPECT_TRUE(drew(click));
  EXPECT_TRUE(drew(click)) << "a second click just like the first";
  Input key = moved;
  key.press(Key::space);
  EXPECT_TRUE(drew(key));
  EXPECT_TRUE(drew(moved));

  shower->look = 1;
  EXPECT_TRUE(drew()) << "the drawer's own look";
  EXPECT_FALSE(drew());
}

TEST_F(PictureMemoTest, AFrameWithoutThisDrawerOrAForgottenMemoDrawsAgain) {
  shower->drawing = false;
  drew();
  EXPECT_TRUE(control.scene().items.empty());
  shower->drawing = true;
  EXPECT_TRUE(drew()) << "another picture stood in between";
  shower->memo.forget();
  EXPECT_TRUE(drew());
  EXPECT_FALSE(drew());
}

#ifndef NDEBUG
TEST_F(PictureMemoTest, ADebugBuildStopsAtAKeptPictureThatIsNoLongerRight) {
  shower->unseen = "!";
  EXPECT_DEATH(drew(), "kept a picture that is no longer right: item 0 of 1 differs");
}
#endif

}  // namespace
}  // namespace quelt::movie
