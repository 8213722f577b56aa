// The host over a null window: start-up, notice mode, the relays, the timers and the display
// modes, with the loop in virtual time.

#include "host/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/loop.h"
#include "platform/audiolib/devices.h"
#include "platform/movie/picture_memo.h"
#include "platform/window/null_window.h"

namespace quelt::host {
namespace {

using ::testing::ElementsAre;
using window::Event;
using window::Frame;

// A movie that shows one text a frame, drawn again only when it changed, and sends what it is
// told to.
class EchoMovie final : public movie::Movie {
 public:
  // The outbox is only borrowed from the fixture, so it must outlive the movie.
  explicit EchoMovie(std::vector<movie::Command>* outbox) : outbox_(outbox) {}
  void tick(movie::MovieRuntime& rt) override {
    // Everything queued goes out in one tick, in the order it was queued, and the queue is then
    // emptied so that no command is sent twice.
    for (const auto& c : *outbox_) rt.fscommand(c.name, c.arg);
    outbox_->clear();
    memo_.show(rt, 0, [&] {
      movie::Text t;
      t.text = rt.get("shown").text();
      rt.scene().add(t);
    });
  }

 private:
  std::vector<movie::Command>* outbox_;
  movie::PictureMemo memo_;
};

// Logs what crosses the seam. A variable goes into vars with its value and into trace by name
// alone; the fixture adds the audio calls to the same trace, so the order between the two can be
// checked.
class Recorder final : public Observer {
 public:
  void variable(const std::string& name, const std::string& value) override {
    vars.push_back(name + "=" + value);
    trace.push_back(name);
  }
  void command(const movie::Command& c) override { cmds.push_back(c.name); }
  void ended() override { ++ends; }
  std::vector<std::string> vars, cmds;
  std::vector<std::string> trace;  // the variables written and the audio calls made, in order
  int ends = 0;
  long count(const std::string& var) const { return std::count(vars.begin(), vars.end(), var + "=true"); }
};

class HostTest : public ::testing::Test {
 protected:
  // The process id and a counter give each test a home of its own. XDG_DATA_HOME has to be set
  // before start(), because the parts leave store_file empty and the player's own place is then
  // used.
  HostTest() {
    static int n = 0;
    home_ = std::filesystem::temp_directory_path() /
            ("quelt-host-test-" + std::to_string(getpid()) + "-" + std::to_string(++n));
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
  }
  ~HostTest() override { std::filesystem::remove_all(home_); }

  void start(bool full_screen = true) {
    HostParts parts;
    parts.full_screen = full_screen;
    parts.make_movie = [this] { return std::make_unique<EchoMovie>(&outbox_); };
    parts.observer = &rec_;
    parts.audio = audiolib::make_null_audio([this](const std::string& call, const std::string&) {
      if (call.ends_with("Free")) ++frees_;
      rec_.trace.push_back(call);
    });
    host_.emplace(window_, std::move(parts));
    host_->start();
    // The loop is made after start(), since its schedule is given the time at which it is made.
    loop_.emplace(*host_, window_);
  }
  // Stops right after the n-th further frame: with 5 frames run and n = 2 the target is 7. run()
  // asks the condition after each round of due work, and a round ends with its first frame, so the
  // target is not overshot.
  void frames(long n) {
    const long target = loop_->frames_run() + n;
    loop_->run([&] { return loop_->frames_run() >= target; });
  }
  // The command leaves the movie on its next tick, so a frame must run before the host hears of
  // it.
  void send(std::string name) { outbox_.push_back({std::move(name), ""}); }

  std::filesystem::path home_;
  window::NullWindow window_;
  Recorder rec_;
  std::vector<movie::Command> outbox_;
  int frees_ = 0;
  // Members are destroyed in reverse order: the loop before the host it refers to, and both before
  // the window, the recorder and the outbox they still point to.
  std::optional<Host> host_;
  std::optional<Loop> loop_;
};

TEST_F(HostTest, MovieModeStartsBorderlessFullScreenWithTheTransferStrings) {
  start();
  EXPECT_TRUE(host_->movie_ready());
  EXPECT_EQ(window_.frame(), Frame::borderless);
  EXPECT_EQ(window_.client_width(), 800);
  EXPECT_EQ(window_.client_height(), 600);
  EXPECT_TRUE(window_.full_screen());
  // Exactly four writes: a full-screen start says nothing of the display mode, unlike the windowed
  // start below.
  ASSERT_EQ(rec_.vars.size(), 4u);
  EXPECT_TRUE(rec_.vars[0].starts_with("AdventureVars=rainbow_lev="));
  EXPECT_TRUE(rec_.vars[1].starts_with("EndlessVars="));
  EXPECT_TRUE(rec_.vars[2].starts_with("VolumeVars="));
  EXPECT_EQ(rec_.vars[3], "store_state=ok");
}

TEST_F(HostTest, ARunStartedWindowedHasTheTitledWindowAndTellsTheMovie) {
  start(false);
  EXPECT_EQ(window_.frame(), Frame::titled);
  EXPECT_EQ(window_.client_width(), 800);
  EXPECT_EQ(window_.client_height(), 600);
  EXPECT_FALSE(window_.full_screen());
  // An empty value stands for windowed and "true" for full screen, as the F11 test shows; the name
  // has to be spelled as it is here to match.
  EXPECT_THAT(rec_.vars, testing::Contains("fullsceen="));
}

// Six key_down events arrive first, and Loop::key_down lets only the one without the repeat flag
// reach switch_display_mode().
TEST_F(HostTest, F11HeldDownSwitchesOnce) {
  start();
  Event press = window::event_of(Event::Kind::key_down);
  press.key = movie::Key::f11;
  window_.push(press);
  press.repeat = true;
  for (int i = 0; i < 5; ++i) window_.push(press);
  frames(2);
  EXPECT_FALSE(window_.full_screen());
  EXPECT_EQ(window_.frame(), Frame::titled);
  EXPECT_THAT(rec_.vars, testing::Contains("fullsceen="));
  // No key_up comes in between: the cleared repeat flag alone makes this a new press.
  press.repeat = false;
  window_.push(press);
  frames(2);
  EXPECT_TRUE(window_.full_screen());
  EXPECT_THAT(rec_.vars, testing::Contains("fullsceen=true"));
}

// The device opens and the whole bank loads before the movie is given its texts, in order, and
// word of the store.
TEST_F(HostTest, TheSoundBankLoadsBeforeTheTransferStringsAreWritten) {
  start();
  const auto& trace = rec_.trace;
  const auto first_text = std::find(trace.begin(), trace.end(), "AdventureVars");
  ASSERT_NE(first_text, trace.end());
  // Comparing up to the end of the trace also shows that no audio call follows the first text.
  EXPECT_EQ(std::vector<std::string>(first_text, trace.end()),
            (std::vector<std::string>{"AdventureVars", "EndlessVars", "VolumeVars", "store_state"}));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "Init");
  EXPECT_EQ(std::count(trace.begin(), first_text, "MusicLoad"), 1) << ::testing::PrintToString(trace);
}

TEST_F(HostTest, AFailingStartUpStepEndsTheSequenceThereAndIsReportedOnce) {
  HostParts parts;
  // The error arises inside start(), which must report it and return normally. movie_ready() is
  // expected to be true all the same, so it does not tell that start-up ran to its end.
  parts.make_movie = []() -> std::unique_ptr<movie::Movie> { throw std::runtime_error("the movie is damaged"); };
  parts.observer = &rec_;
  parts.audio = audiolib::make_null_audio([](const std::string&, const std::string&) {});
  host_.emplace(window_, std::move(parts));
  testing::internal::CaptureStderr();
  host_->start();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Quelt: the movie is damaged\n");
  // What ran before the failing step stays: the window goes to full screen, borderless.
  EXPECT_TRUE(host_->movie_ready());
  EXPECT_TRUE(window_.shown());
  EXPECT_EQ(window_.frame(), Frame::borderless);
  EXPECT_TRUE(window_.full_screen());
  // What comes after it never runs: no transfer strings, no relay of the right button.
  loop_.emplace(*host_, window_);
  Event right = window::event_of(Event::Kind::button_down);
  right.button = Event::Button::right;
  window_.push(right);
  frames(2);
  EXPECT_TRUE(rec_.vars.empty());
}

TEST_F(HostTest, NoticeModeWhenTheMovieViewCannotBeMade) {
  window_.fail_movie_view = true;
  start();
  EXPECT_TRUE(host_->notice_mode());
  EXPECT_FALSE(host_->movie_ready());
  EXPECT_EQ(window_.title(), "Quelt");
  EXPECT_EQ(window_.frame(), Frame::titled);
  EXPECT_EQ(window_.client_width(), 198);
  EXPECT_EQ(window_.client_height(), 141);
  EXPECT_FALSE(window_.full_screen());
  std::vector<std::string> shown;
  for (const auto& item : window_.picture().items) {
    if (const auto* t = std::get_if<movie::Text>(&item)) shown.push_back(t->text);
  }
  EXPECT_THAT(shown, ElementsAre("Program has installed additional files.", "This won't happen again..",
                                 "Please restart game.", "Close"));
  // Nothing of the movie mode: no store, no relays, no minimising.
  window_.set_escape(true);
  window_.push(window::event_of(Event::Kind::deactivate));
  Event right = window::event_of(Event::Kind::button_down);
  right.button = Event::Button::right;
  window_.push(right);
  frames(5);
  EXPECT_TRUE(rec_.vars.empty());
  EXPECT_FALSE(window_.minimized());
  EXPECT_FALSE(std::filesystem::exists(home_ / "quelt"));
  // Close ends the run; the release of the sound bank is not for this mode.
  Event press = window::event_of(Event::Kind::button_down);
  // About half-way across the 198 wide window and 116 down its height of 141, which lies on Close.
  press.x = 100;
  press.y = 116;
  window_.push(press);
  press.kind = Event::Kind::button_up;
  window_.push(press);
  // Without a stop condition run() returns only once the program has ended, so a click that misses
  // Close shows as a test that hangs.
  EXPECT_TRUE(loop_->run());
}

TEST_F(HostTest, EscapeHeldForSecondsIsOnePressAndAPressWhileInactiveIsNotSeen) {
  start();
  window_.set_escape(true);
  // The key's state is polled, so it reads as down at each look through these 75 frames; the count
  // of 1 shows that the host latches it.
  frames(75);
  EXPECT_EQ(rec_.count("escape_downed"), 1);
  window_.set_escape(false);
  // One frame with the key up lets the polling see the release; without it the next press would
  // merge with the last.
  frames(1);
  window_.set_escape(true);
  frames(1);
  EXPECT_EQ(rec_.count("escape_downed"), 2);
  window_.set_escape(false);
  frames(1);
  window_.push(window::event_of(Event::Kind::deactivate));
  frames(1);
  window_.set_escape(true);
  frames(3);
  // The key is up again before the window is activated, so no look at it while active finds it
  // down.
  window_.set_escape(false);
  window_.push(window::event_of(Event::Kind::activate));
  frames(3);
  EXPECT_EQ(rec_.count("escape_downed"), 2);
}

TEST_F(HostTest, FocusRelaysWriteTheirNotificationsInOrder) {
  start();
  rec_.vars.clear();
  host_->FormDeactivate();
  host_->FormActivate();
  window_.push(window::event_of(Event::Kind::deactivate));
  // drain() lets no time pass, so no frame or timer can put writes of its own between these.
  loop_->drain();
  EXPECT_TRUE(window_.minimized());
  window_.push(window::event_of(Event::Kind::restore));
  loop_->drain();
  EXPECT_FALSE(window_.minimized());
  // One deactivate event also minimises the window and gives the pair deactivated, pauseMusic
  // twice in a row; the restore answers with a single resumeMusic, so pauses and resumes do not
  // match one to one.
  EXPECT_THAT(rec_.vars, ElementsAre("deactivated=true", "pauseMusic=true", "resumeMusic=true", "deactivated=true",
                                     "pauseMusic=true", "deactivated=true", "pauseMusic=true", "resumeMusic=true"));
}

// The keys the movie was given on each frame.
class KeyLog final : public movie::Movie {
 public:
  explicit KeyLog(std::vector<movie::Input>* seen) : seen_(seen) {}
  void tick(movie::MovieRuntime& rt) override { seen_->push_back(rt.input()); }

 private:
  std::vector<movie::Input>* seen_;
};

TEST_F(HostTest, KeysHeldGoUpWithTheFocusAndAPadPulledOutPausesWithTheMusicOn) {
  std::vector<movie::Input> seen;
  HostParts parts;
  parts.make_movie = [&] { return std::make_unique<KeyLog>(&seen); };
  parts.observer = &rec_;
  parts.audio = audiolib::make_null_audio([](const std::string&, const std::string&) {});
  host_.emplace(window_, std::move(parts));
  host_->start();
  loop_.emplace(*host_, window_);
  const auto key = [&](Event::Kind kind, movie::Key k, bool repeat = false) {
    Event e = window::event_of(kind);
    e.key = k;
    e.repeat = repeat;
    window_.push(e);
    loop_->drain();
  };
  key(Event::Kind::key_down, movie::Key::space);
  key(Event::Kind::key_down, movie::Key::pad_a);
  frames(1);
  key(Event::Kind::key_down, movie::Key::space, true);  // the platform's repeat
  key(Event::Kind::key_up, movie::Key::enter);          // never went down here
  frames(1);
  rec_.vars.clear();
  // No key_up is sent for the two keys still held; the release seen on the third frame comes from
  // the host. That frame also shows that the movie goes on while the window is inactive.
  window_.push(window::event_of(Event::Kind::deactivate));
  loop_->drain();
  frames(1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].pressed, (movie::Keys{movie::Key::space, movie::Key::pad_a}));
  EXPECT_EQ(seen[1].pressed, movie::Keys{});
  EXPECT_TRUE(seen[1].key(movie::Key::space)) << "a repeat is a stroke for the typing";
  EXPECT_EQ(seen[1].held, (movie::Keys{movie::Key::space, movie::Key::pad_a}));
  EXPECT_EQ(seen[1].lifted, movie::Keys{});
  EXPECT_EQ(seen[2].held, movie::Keys{});
  EXPECT_EQ(seen[2].lifted, (movie::Keys{movie::Key::space, movie::Key::pad_a}));
  rec_.vars.clear();
  window_.push(window::event_of(Event::Kind::pad_removed));
  loop_->drain();
  EXPECT_THAT(rec_.vars, ElementsAre("deactivated=true"));
}

// relay_mouse() is called directly here. Its true for both right-button events makes
// Loop::dispatch drop them, while false for the left one lets the position and the button pass on
// to the movie's input.
TEST_F(HostTest, RightButtonNeverReachesTheMovieAndLeftButtonDoes) {
  start();
  rec_.vars.clear();
  for (auto kind : {Event::Kind::button_down, Event::Kind::button_up}) {
    Event e = window::event_of(kind);
    e.button = Event::Button::right;
    e.x = 300;
    EXPECT_TRUE(host_->relay_mouse(e));
  }
  Event left = window::event_of(Event::Kind::button_down);
  EXPECT_FALSE(host_->relay_mouse(left));
  EXPECT_THAT(rec_.vars, ElementsAre("RMouseDown=true", "RMouseUp=true"));
}

TEST_F(HostTest, DisplayRequestsAreServedByTimer2AndBothBeforeOneTickEndInFullScreen) {
  std::vector<bool> modes;
  window_.on_mode = [&](bool full) { modes.push_back(full); };
  start();
  send("undoFullScreen");
  frames(1);
  EXPECT_THAT(modes, ElementsAre(true)) << "never inside the command handler";
  frames(1);
  EXPECT_THAT(modes, ElementsAre(true, false));
  EXPECT_EQ(window_.frame(), Frame::titled);
  EXPECT_EQ(window_.client_width(), 800);
  EXPECT_EQ(window_.client_height(), 600);
  send("doFullScreen");
  send("undoFullScreen");
  send("doFullScreen");
  frames(2);
  // Three commands before one tick leave two flags, not a queue. Timer2 serves the windowed
  // request first and the full-screen one second, so the log grows by false, true.
  EXPECT_THAT(modes, ElementsAre(true, false, false, true));
  EXPECT_EQ(window_.frame(), Frame::borderless);
  send("menuExit");
  frames(2);
  EXPECT_FALSE(window_.full_screen());
  EXPECT_EQ(window_.frame(), Frame::titled);
}

TEST_F(HostTest, AFailedSwitchIsReportedAndTheGameGoesOn) {
  start();
  send("undoFullScreen");
  frames(2);
  window_.refuse_full_screen = true;
  send("doFullScreen");
  testing::internal::CaptureStderr();
  frames(2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Display mode cannot be changed (800x600 16bit)"), std::string::npos) << err;
  EXPECT_FALSE(window_.full_screen());
  EXPECT_EQ(window_.frame(), Frame::borderless);  // what was done before the failure stays
  const long before = host_->movie()->frame_count();
  frames(3);
  EXPECT_EQ(host_->movie()->frame_count(), before + 3);
}

TEST_F(HostTest, ExitEndsTheLoopAndTheSoundBankIsFreedOnce) {
  start();
  send("Exit");
  EXPECT_TRUE(loop_->run());
  loop_->finish();
  // The second finish() returns at once, and FormDestroy() called on its own frees nothing again:
  // 1 music and 29 effects still make 30.
  loop_->finish();
  host_->FormDestroy();
  EXPECT_EQ(rec_.ends, 1);
  EXPECT_EQ(frees_, 30) << "the music and the 29 effects";
}

TEST_F(HostTest, AStillPictureIsDrawnOnce) {
  start();
  const int first = window_.presents();
  frames(10);
  // Ten frames add one present, because a picture already presented last is not presented again;
  // the changed variable then makes a new picture and adds one more.
  EXPECT_EQ(window_.presents(), first + 1);
  host_->SetVariable("shown", "new");
  frames(10);
  EXPECT_EQ(window_.presents(), first + 2);
}

}  // namespace
}  // namespace quelt::host
