/*
 * Drives a MovieControl with tiny movies that report what they see, either as commands returned by
 * `advance` or in fields the test reads afterwards. Each call of `advance` is one frame, and
 * frames count from 0, so the expected lists are indexed by frame. The last two tests leave the
 * control aside and check the seeded random source and the tweens on their own.
 */
#include "platform/movie/movie.h"

#include <gtest/gtest.h>

#include "platform/movie/tween.h"

namespace quelt::movie {
namespace {

// Echoes a root variable back as a command, to show what the movie sees and when.
class Echo : public Movie {
 public:
  void tick(MovieRuntime& rt) override {
    rt.fscommand("seen", rt.get("x").text());
    rt.fscommand("frame", format_number(static_cast<double>(rt.frame())));
  }
};

TEST(MovieControl, CommandsComeBackInOrderAfterEachFrame) {
  MovieControl control(std::make_unique<SeededRandom>(1));
  control.LoadMovie(std::make_unique<Echo>());
  // Nothing has set "x" yet, so its text reads "undefined".
  EXPECT_EQ(control.advance({}), (std::vector<Command>{{"seen", "undefined"}, {"frame", "0"}}));
  control.SetVariable("x", "hello");
  // The host sees the new value at once; the movie meets it on the next `advance`.
  EXPECT_EQ(control.GetVariable("x"), Value("hello"));
  EXPECT_EQ(control.advance({}), (std::vector<Command>{{"seen", "hello"}, {"frame", "1"}}));
  EXPECT_EQ(control.frame_count(), 2);
}

// Notes on which frames a key acted and the count of the runtime's changes.
class KeyWatch : public Movie {
 public:
  void tick(MovieRuntime& rt) override {
    if (rt.acts(Key::right)) acted.push_back(rt.frame());
    // One entry per tick, so `changes[f]` is the count as frame f saw it.
    changes.push_back(rt.changes());
  }
  std::vector<long> acted;
  std::vector<uint64_t> changes;
};

TEST(MovieControl, AHeldKeyRepeatsOnFramesCountedFromItsPressAndEachFrameHeldIsAChange) {
  MovieControl control(std::make_unique<SeededRandom>(1));
  auto watch = std::make_unique<KeyWatch>();
  // The control takes over the movie but does not move it, so this reference stays good as long as
  // the control lives.
  KeyWatch& w = *watch;
  control.LoadMovie(std::move(watch));
  control.advance({});
  Input in;
  in.pressed = in.held = {Key::right};
  control.advance(in);  // frame 1: down
  // A press lasts one frame. Left set, it would restart the repeat count on every frame and the
  // key would act on all of them.
  in.pressed = {};
  for (int f = 2; f <= 15; ++f) control.advance(in);
  in.held = {};
  in.lifted = {Key::right};
  control.advance(in);  // frame 16: up
  // Frame 17 still counts as a change, since the empty input differs from frame 16's with its
  // lifted key; frame 18 gets the same empty input again and does not.
  control.advance({});
  control.advance({});
  EXPECT_EQ(w.acted, (std::vector<long>{1, 9, 12, 15})) << "at the press, " << MovieRuntime::kKeyRepeatDelay
                                                        << " frames on, then every " << MovieRuntime::kKeyRepeatPeriod;
  for (size_t f = 1; f <= 16; ++f) EXPECT_GT(w.changes[f], w.changes[f - 1]) << "frame " << f;
  EXPECT_EQ(w.changes[18], w.changes[17]) << "nothing held, nothing new";
}

// A language that knows two texts, one of them with a singular and a plural.
class Pirate : public Translation {
 public:
  // Hands out pointers to its own strings, and nullptr for a text it does not know, upon which
  // `tr` falls back to the Russian.
  const std::string& language() const override { return code_; }
  const std::string* text(std::string_view russian) const override { return russian == "Играть" ? &play_ : nullptr; }
  const std::string* plural(std::string_view russian, std::string_view, unsigned long n) const override {
    if (russian != "%d очков") return nullptr;
    return n == 1 ? &one_ : &more_;
  }

 private:
  std::string code_ = "en", play_ = "Arr, play", one_ = "%d doubloon", more_ = "%d doubloons";
};

// Shows what the movie reads of its words on each frame.
class Words : public Movie {
 public:
  void tick(MovieRuntime& rt) override {
    // The command's name carries the language and its argument four texts: one known, one unknown,
    // then the counted text for 1 and for -3. The last is looked up as 3 and so takes the plural.
    rt.fscommand(std::string(rt.language()), rt.tr("Играть") + "|" + rt.tr("Выход") + "|" +
                                                 rt.tr("%d очков", "%d очков", 1) + "|" +
                                                 rt.tr("%d очков", "%d очков", -3));
  }
};

TEST(MovieControl, ShowsTheWordsOfTheLanguageItWasGivenAndRussianForAnyOther) {
  MovieControl control(std::make_unique<SeededRandom>(1));
  control.LoadMovie(std::make_unique<Words>());
  EXPECT_EQ(control.advance({}), (std::vector<Command>{{"ru", "Играть|Выход|%d очков|%d очков"}}));
  control.set_translation(std::make_shared<Pirate>());
  EXPECT_EQ(control.advance({}), (std::vector<Command>{{"en", "Arr, play|Выход|%d doubloon|%d doubloons"}}));
}

TEST(MovieControl, AnotherLanguageIsAChangeOfWhatThePictureIsDrawnFrom) {
  MovieControl control(std::make_unique<SeededRandom>(1));
  uint64_t changes = 0;
  class Watch : public Movie {
   public:
    // Writes through a reference to the test's own variable, so the count can be read after the
    // movie has been handed over.
    explicit Watch(uint64_t& changes) : changes_(changes) {}
    void tick(MovieRuntime& rt) override { changes_ = rt.changes(); }
    uint64_t& changes_;
  };
  control.LoadMovie(std::make_unique<Watch>(changes));
  control.advance({});
  const uint64_t before = changes;
  const auto pirate = std::make_shared<Pirate>();
  control.set_translation(pirate);
  control.advance({});
  EXPECT_GT(changes, before);
  const uint64_t after = changes;
  // The very same object is passed again, which is how the control tells that nothing changed.
  control.set_translation(pirate);
  control.advance({});
  EXPECT_EQ(changes, after) << "the same language again changes nothing";
}

TEST(SeededRandom, SameSeedSameDrawsAllInRange) {
  SeededRandom a(42), b(42);
  // Both sources must be drawn from in step, one draw each per round, for their values to match.
  for (int i = 0; i < 1000; ++i) {
    int x = a.draw(7);
    EXPECT_EQ(x, b.draw(7));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
  }
  // With n = 1 the range 0 to n - 1 holds only 0.
  EXPECT_EQ(a.draw(1), 0);
}

TEST(Tweens, EaseOutReachesTargetThenCallsBack) {
  Tweens tweens;
  std::vector<double> seen;
  bool done = false;
  tweens.start(
      0, 100, 4, [&](double v) { seen.push_back(v); }, [&] { done = true; });
  for (int i = 0; i < 4; ++i) tweens.step();
  // The steps shrink towards the end: after a quarter of the time the value is 100 * (1 - 0.75 *
  // 0.75) = 43.75, after half of it 75.
  EXPECT_EQ(seen, (std::vector<double>{43.75, 75, 93.75, 100}));
  EXPECT_TRUE(done);
  EXPECT_TRUE(tweens.empty());
}

}  // namespace
}  // namespace quelt::movie
