/*
 * Plays the root through a MovieControl with the test as its host: a call of frame runs one tick
 * and returns the commands it sent, and the host's replies are root variables set between frames.
 * The tests cover the intro and its skip windows, the tuning texts and volumes arriving in either
 * order, pausing the music, a menu that is not redrawn, a game's round trip and a runtime that is
 * too old. Those that start at the menu first play the 183 frames of the unskipped intro.
 */
#include "shell/root.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quelt::movie {
// Lies in Command's own namespace, where googletest finds it by argument-dependent lookup and so
// prints commands readably when a comparison fails.
void PrintTo(const Command& c, std::ostream* os) { *os << c.name << "(" << c.arg << ")"; }
}  // namespace quelt::movie

namespace quelt::shell {
namespace {

using movie::Command;
using movie::Input;

class RootTest : public ::testing::Test {
 protected:
  explicit RootTest(std::string version = movie::MovieControl::kDefaultVersion)
      : control_(std::make_unique<movie::SeededRandom>(1), std::move(version)) {
    control_.LoadMovie(make_root({}));
  }

  std::vector<Command> frame(const Input& input = {}) {
    auto sent = control_.advance(input);
    // Keeps the commands of the whole run as well, for tests that count over all frames so far.
    all_.insert(all_.end(), sent.begin(), sent.end());
    return sent;
  }
  std::vector<Command> frames(int n) {
    std::vector<Command> sent;
    for (int i = 0; i < n; ++i) {
      auto s = frame();
      sent.insert(sent.end(), s.begin(), s.end());
    }
    return sent;
  }
  static Input press() {
    Input in;
    in.left_down = in.left_pressed = true;
    return in;
  }
  // The background of the intro or of the menus, whichever is on the stage.
  int background() const {
    for (const auto& item : control_.scene().items)
      if (const auto* s = std::get_if<movie::Sprite>(&item); s && s->art == "background") return s->code;
    return -1;
  }
  int logo() const {
    for (const auto& item : control_.scene().items)
      if (const auto* s = std::get_if<movie::Sprite>(&item); s && s->art == "logo") return s->code;
    return -1;
  }
  static int count(const std::vector<Command>& sent, const std::string& name) {
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const Command& c) { return c.name == name; }));
  }
  // Answers as the host does at start and to "getVolumes".
  void host_texts() {
    control_.SetVariable("AdventureVars", "rainbow_lev=5.0");
    control_.SetVariable("EndlessVars", "rainbow_lev=4.0");
    // With the music's entry at 100, a stored volume of 50 is sent as 50 × 64 / 100 = 32, and 100
    // as 64.
    control_.SetVariable("VolumeVars", "Music_Menu_vol=100|button_click_vol=100");
  }
  void host_volumes(const std::string& sound, const std::string& music) {
    control_.SetVariable("volumeSound", sound);
    control_.SetVariable("volumeMusic", music);
  }

  movie::MovieControl control_;
  std::vector<Command> all_;
};

TEST_F(RootTest, IntroPlaysFromNinetyAndArrivesAtMainAfter181Frames) {
  EXPECT_EQ(frame(), (std::vector<Command>{{"Init", ""}}));
  EXPECT_EQ(background(), -1);
  frame();  // frame 1 jumps to 90
  EXPECT_EQ(background(), 10);
  EXPECT_EQ(logo(), 1);
  EXPECT_EQ(frame(), (std::vector<Command>{{"Init", ""}}));  // frame 91
  EXPECT_TRUE(frames(177).empty());                          // up to frame 268
  frames(2);                                                 // 269, 270
  EXPECT_EQ(logo(), 3);
  const auto arrival = frame();            // 271, "main"
  EXPECT_EQ(control_.frame_count(), 183);  // ticks 0, then frames 90 to 271
  EXPECT_EQ(background(), 0);
  EXPECT_EQ(logo(), -1);
  // The last three commands come from the menu, which is made and ticked in the arrival's own
  // frame. No SetTrack_0 is among them, although last_music is set, because the host has sent no
  // volume text yet.
  EXPECT_EQ(arrival, (std::vector<Command>{{"PlayLoop", "Music.mo3"},
                                           {"SelectFile", "Music.mo3"},
                                           {"SetVolume", "0"},
                                           {"getVolumes", ""},
                                           {"getLastPlayer", ""},
                                           {"getHighScore", ""},
                                           {"getPlayers", ""}}));
  EXPECT_EQ(control_.GetVariable("last_music"), movie::Value("Music_Menu.mo3"));
  EXPECT_EQ(control_.GetVariable("fullsceen"), movie::Value(true));
  EXPECT_EQ(control_.GetVariable("initialized"), movie::Value(true));
  EXPECT_EQ(count(all_, "Init"), 2);
}

TEST_F(RootTest, SkipWindowsJumpOnceAndOnlyInsideThemselves) {
  frames(2);       // frames 0 and 90
  frames(19);      // up to 109
  // This frame steps to 110, whose script arms the skip only after the press was looked at.
  frame(press());  // playhead was at 109: not armed yet
  EXPECT_EQ(control_.frame_count(), 22);
  frames(1);       // 111
  frame(press());  // jumps to 159
  EXPECT_EQ(logo(), 1);
  frame();  // 160: the second logo
  EXPECT_EQ(logo(), 2);
  frame(press());  // the first window has closed: 161
  Input key;
  key.press(movie::Key::space);
  frames(38);  // up to 199
  // The same key is sent in two frames running: the first is read before frame 200 arms the skip
  // and does nothing, the second makes the jump.
  frame(key);  // 200 arms
  frame(key);  // jumps to 249
  frame();     // 250: the third logo
  EXPECT_EQ(logo(), 3);
  const long at_250 = control_.frame_count();
  frames(20);  // 251..270
  frame();     // main
  EXPECT_EQ(background(), 0);
  EXPECT_EQ(control_.frame_count() - at_250, 21);
}

// The windows' first and last frames, and the frames just outside them: a press on the playhead
// `playhead` shortens the intro only inside a window.
struct SkipCase {
  int playhead;
  int frames_to_main;  // from the press's own frame up to the main frame's arrival
  friend void PrintTo(const SkipCase& c, std::ostream* os) { *os << "playhead " << c.playhead; }
};

class SkipWindowEdges : public RootTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipWindowEdges, APressActsOnlyInsideAWindow) {
  frames(2);                         // frames 0 and 90
  // The two frames above end at 90, so a playhead of 109 takes 19 more.
  frames(GetParam().playhead - 90);  // up to the playhead
  frame(press());
  // The press's own frame counts as 1. Pressed at 110 it lands on 159, and 160 to 271 are 112
  // more, which makes 113. The limit of 400 ends the loop should the menu not come up.
  int n = 1;
  for (; background() != 0 && n < 400; ++n) frame();
  EXPECT_EQ(n, GetParam().frames_to_main) << "pressed with the playhead at " << GetParam().playhead;
}

// Unskipped, the main frame (271) arrives 271 - playhead frames after the press; a jump to 159
// leaves 113, a jump to 249 leaves 23.
INSTANTIATE_TEST_SUITE_P(RootTest, SkipWindowEdges,
                         ::testing::Values(SkipCase{109, 162}, SkipCase{110, 113}, SkipCase{159, 113},
                                           SkipCase{160, 111}, SkipCase{199, 72}, SkipCase{200, 23}, SkipCase{249, 23},
                                           SkipCase{250, 21}));

TEST_F(RootTest, BothOrdersOfTheFirstPollsEndAtTheStoredVolumeOnTrackZero) {
  // The texts and the volumes land together: the tuning poll goes first here.
  frames(183);
  host_texts();
  host_volumes("80", "50");
  const auto together = frame();
  // The first four come from the music request made when the volume text is read, with musicvol
  // still 0; the last two follow from the volume reply, whose 50 gives 32.
  EXPECT_EQ(together, (std::vector<Command>{{"SelectFile", "Music.mo3"},
                                            {"SetVolume", "0"},
                                            {"SelectFile", "Music.mo3"},
                                            {"SetTrack_0", "Music.mo3"},
                                            {"SelectFile", "Music.mo3"},
                                            {"SetVolume", "32"}}));
  EXPECT_EQ(control_.GetVariable("soundvol"), movie::Value(80));
  EXPECT_TRUE(control_.GetVariable("volumeSound").is_undefined());
}

TEST_F(RootTest, VolumesBeforeTheTextsStillEndAtTheStoredVolume) {
  frames(183);
  host_volumes("80", "50");
  // There is no volume table yet, so the reply is sent on as NaN. It leaves musicvol at 50, and
  // the music request made once the texts are read then sends 32.
  EXPECT_EQ(frame(), (std::vector<Command>{{"SelectFile", "Music.mo3"}, {"SetVolume", "NaN"}}));
  host_texts();
  EXPECT_EQ(
      frame(),
      (std::vector<Command>{
          {"SelectFile", "Music.mo3"}, {"SetVolume", "32"}, {"SelectFile", "Music.mo3"}, {"SetTrack_0", "Music.mo3"}}));
}

TEST_F(RootTest, AHostThatNeverAnswersLeavesTheVolumesAtZero) {
  frames(183);
  // The SetVolume of the arrival fell within the first 183 frames and is not counted here.
  EXPECT_EQ(count(frames(200), "SetVolume"), 0);
  EXPECT_EQ(control_.GetVariable("soundvol"), movie::Value(0));
  EXPECT_EQ(control_.GetVariable("musicvol"), movie::Value(0));
}

TEST_F(RootTest, PauseThenResumeReplaysTheLastMusicAndASecondResumeIsIgnored) {
  frames(183);
  host_texts();
  host_volumes("100", "100");
  frame();
  control_.SetVariable("pauseMusic", "true");
  EXPECT_EQ(frame(), (std::vector<Command>{{"Pause", "Music.mo3"}}));
  EXPECT_EQ(control_.GetVariable("pauseMusic"), movie::Value(false));
  control_.SetVariable("resumeMusic", "true");
  // PlayLoop comes from the pause poll itself, the other four from asking for last_music again.
  EXPECT_EQ(frame(), (std::vector<Command>{{"PlayLoop", "Music.mo3"},
                                           {"SelectFile", "Music.mo3"},
                                           {"SetVolume", "64"},
                                           {"SelectFile", "Music.mo3"},
                                           {"SetTrack_0", "Music.mo3"}}));
  control_.SetVariable("resumeMusic", "true");
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(control_.GetVariable("resumeMusic"), movie::Value(false));
}

TEST_F(RootTest, WithoutTheVolumeTextTheButtonsStaySilentAndTheMenuStillWorks) {
  frames(183);
  control_.SetVariable("last_player", "Anna");
  Input over;
  over.mouse_x = 400;
  over.mouse_y = 313;  // the game button
  // Hover and press each ask for a cue; without the volume text neither of them sends a Play.
  frame(over);
  over.left_down = over.left_pressed = true;
  const auto pressed = frame(over);
  over.left_down = over.left_pressed = false;
  over.left_released = true;
  frame(over);
  EXPECT_EQ(count(pressed, "Play"), 0);
  EXPECT_EQ(count(all_, "Play"), 0);
  // The game type screen is told by the label of one of its widgets, which shows that the release
  // opened it.
  bool game_type_screen = false;
  for (const auto& item : control_.scene().items)
    if (const auto* w = std::get_if<movie::Widget>(&item); w && w->label == "Приключение") game_type_screen = true;
  EXPECT_TRUE(game_type_screen);
  EXPECT_EQ(control_.GetVariable("last_music"), movie::Value("Music_Menu.mo3"));
}

TEST_F(RootTest, AMenuNobodyTouchesIsNotDrawnAgainButForItsFidgetingBug) {
  frames(183);
  host_texts();
  frames(5);  // the replies have been read
  const uint64_t still = control_.picture();
  // These end at frame 288, short of the 375 at which the loop below stops for the bug.
  frames(100);
  EXPECT_EQ(control_.picture(), still);
  Input moved;
  moved.mouse_x = 400;
  moved.mouse_y = 313;
  frame(moved);
  EXPECT_NE(control_.picture(), still) << "the pointer moved over a button";
  const uint64_t hovered = control_.picture();
  while (control_.frame_count() % 375 != 0) frame(moved);
  EXPECT_EQ(control_.picture(), hovered);
  for (int i = 0; i < 7; ++i) frame(moved);  // one bug stirs for six frames, then sits still
  const uint64_t after = control_.picture();
  // All seven frames drew anew: six for the stirring and one for the bug back at rest.
  EXPECT_EQ(after, hovered + 7);
  for (int i = 0; i < 10; ++i) frame(moved);
  EXPECT_EQ(control_.picture(), after);
}

// A game that plays a few frames, then hands its score back to the menu.
class ShortGame : public GameClip {
 public:
  explicit ShortGame(int& made) { ++made; }
  void tick(Shell& shell) override {
    shell.snd("pop");
    if (++frames_ != 3) return;
    shell.hand_in_score(2950, "logic");
    // Only notes the move, so this tick still ends before the root destroys the clip.
    shell.goto_frame("main");
  }

 private:
  int frames_ = 0;
};

class RootGamesTest : public RootTest {
 protected:
  RootGamesTest() {
    GameClips clips;
    clips.logic = [this](Shell&) { return std::make_unique<ShortGame>(made_); };
    // Replaces the root that the base fixture loaded; of the games, only the logic one has a maker
    // here.
    control_.LoadMovie(make_root(std::move(clips)));
  }
  // Runs a press frame and a release frame and returns the commands of both. The pointer arrives
  // with the button already pressed, so hover and press fall in one frame.
  std::vector<Command> click(double x, double y) {
    Input in;
    in.mouse_x = x;
    in.mouse_y = y;
    in.left_down = in.left_pressed = true;
    auto sent = frame(in);
    in.left_down = in.left_pressed = false;
    in.left_released = true;
    auto more = frame(in);
    sent.insert(sent.end(), more.begin(), more.end());
    return sent;
  }
  int made_ = 0;
};

TEST_F(RootGamesTest, AGameReplacesTheMenuAndItsScoreOpensTheHighScoresOnce) {
  frames(183);
  host_texts();
  control_.SetVariable("last_player", "Anna");
  frame();
  click(400, 319);  // the game button
  click(430, 387);  // the logic game
  EXPECT_EQ(made_, 0);
  const auto started = click(400, 327);  // New game: the clip's first frame runs at once
  EXPECT_EQ(made_, 1);
  EXPECT_EQ(count(started, "Play"), 3) << "the button's hover and click, and the game's first pop";
  const auto second = frame();
  EXPECT_EQ(count(second, "Play"), 1) << "cues keep working in the game";
  const auto back = frame();  // the game's third frame sends the root home
  EXPECT_EQ(count(back, "getVolumes"), 1);
  EXPECT_EQ(count(back, "getHighScore"), 2) << "the main menu's and the high-score screen's";
  EXPECT_EQ(control_.GetVariable("showscore"), movie::Value(false));
  EXPECT_EQ(background(), 0);
  control_.SetVariable("hisco", "A,1|B,2|Anna,2950;Bug1,500");
  const auto shown = frames(3);
  EXPECT_EQ(count(shown, "SavePuzzScore"), 1);
  EXPECT_EQ(shown.back(), (Command{"SavePuzzScore", "2950"}));
  // VolumeVars still holds its text, so the polls that the arrival started again parse it on the
  // next frame. The arrival's own request was sent in the frame before these three.
  EXPECT_EQ(count(shown, "SetTrack_0"), 1) << "the tuning poll's second request for the menu music";
  EXPECT_TRUE(control_.GetVariable("sv_score").is_undefined());
  EXPECT_EQ(made_, 1);
}

class OldRuntimeTest : public RootTest {
 protected:
  OldRuntimeTest() : RootTest("WIN 7,0,19,0") {}
};

TEST_F(OldRuntimeTest, SendsOneInstallFlashAndNothingElseEver) {
  // Well past the 183 frames of the intro, so a movie that went on would have reached the menu.
  frames(400);
  EXPECT_EQ(all_, (std::vector<Command>{{"InstallFlash", ""}}));
  EXPECT_TRUE(control_.scene().items.empty());
}

}  // namespace
}  // namespace quelt::shell
