/*
 * Checks the text that volumes become and the commands that cues and music send to the host. Each
 * script runs as one movie frame through the fixture, which returns the commands of that frame for
 * an exact comparison, so their order counts as well. The cue object is created inside the first
 * script, where the runtime is at hand, and later scripts go on using it. It refers to the
 * fixture's volume table, so a test can fill that table at any point and the next cue sees it.
 */
#include "shell/cues.h"

#include <gtest/gtest.h>

#include "shell/cue_volume.h"

namespace quelt::shell {
namespace {

using movie::Command;
using movie::Value;

// The fractional cue volumes tell cutting from rounding: 100 × 64 × 99 / 10000 is 63.36 and gives
// 63, while an uncut 99.9 would give 63.94 and so 64.
TEST(VolumeValue, ScalesOntoSixtyFourWithHalvesUpAndWholeCueVolumes) {
  struct Case {
    Value volume;
    double cue;
    std::string expect;
  };
  const Case cases[] = {
      {100, 100, "64"},    {50, 100, "32"},   {1, 100, "1"},  // 0.64 rounds up
      {0, 100, "0"},       {100, 0, "0"},     {25, 50, "8"},  // exactly 8
      {"77", 100, "49"},                                      // 49.28, a host's text
      {3, 25, "0"},        {78.125, 1, "1"},                  // 0.48; exactly 0.5 goes up
      {100, 99.9, "63"},   {100, 50.9, "32"},                 // the cue counts as 99 and 50
      {"abc", 100, "NaN"},
  };
  for (const Case& c : cases) {
    const Value entry(c.cue);
    EXPECT_EQ(volume_value(c.volume, &entry), c.expect) << c.volume.text() << " x " << c.cue;
  }
  // A missing entry gives "NaN" even for a good volume, while the one-argument form counts as a
  // cue volume of 100: 50 × 64 × 100 / 10000 = 32.
  EXPECT_EQ(volume_value(100, nullptr), "NaN");
  EXPECT_EQ(volume_value(Value(50)), "32");
}

// Holds what outlives a single frame: the movie control, whose variables the tests read back, and
// the volume table, empty until a test fills it.
class CuesTest : public ::testing::Test {
 protected:
  CuesTest() : control_(std::make_unique<movie::SeededRandom>(1)) {}

  // Runs `script` as one frame of a movie and returns what it sent.
  std::vector<Command> frame(const std::function<void(movie::MovieRuntime&)>& script) {
    struct Script : movie::Movie {
      std::function<void(movie::MovieRuntime&)> f;
      void tick(movie::MovieRuntime& rt) override { f(rt); }
    };
    auto movie = std::make_unique<Script>();
    movie->f = script;
    // Each call loads a fresh movie, so the script must be in place before ownership passes on
    // here.
    control_.LoadMovie(std::move(movie));
    return control_.advance({});
  }

  // Only these four names have a volume; the tests use others to see what a missing entry does.
  // The table has to exist before the parser can fill it.
  void with_shipped_volumes() {
    vol_vars_.emplace();
    config::parse_data("Music_Menu_vol=100|Music_2_vol=100|button_click_vol=100|pop_vol=100", *vol_vars_);
  }

  movie::MovieControl control_;
  std::optional<config::TuningTable> vol_vars_;
};

TEST_F(CuesTest, ACueGoesOutOncePerFrame) {
  with_shipped_volumes();
  std::optional<Cues> cues;
  const auto sent = frame([&](movie::MovieRuntime& rt) {
    cues.emplace(rt, vol_vars_);
    cues->build_table();
    rt.set("soundvol", 50);
    cues->snd("pop");
    cues->snd("pop");
  });
  // Two requests leave one group of three commands; a sound volume of 50 and a cue volume of 100
  // make "32".
  EXPECT_EQ(sent, (std::vector<Command>{{"SelectFile", "17_Pop.ogg"}, {"SetVolume", "32"}, {"Play", "17_Pop.ogg"}}));
  const auto next = frame([&](movie::MovieRuntime&) {
    cues->new_frame();
    cues->snd("pop");
  });
  EXPECT_EQ(next.size(), 3u);
  // A game that played the cue in its last frame hands over to a menu that may play it again.
  const auto arrival = frame([&](movie::MovieRuntime&) {
    cues->new_frame();
    cues->snd("pop");
    // Rebuilding the table also forgets the cues played in this frame, so the second request goes
    // out too: two groups of three commands, six in all.
    cues->build_table();
    cues->snd("pop");
  });
  EXPECT_EQ(arrival.size(), 6u);
}

// Takes away one precondition at a time within a single frame. No sound cue gets through, so the
// expected list holds the music's four commands alone.
TEST_F(CuesTest, SilentWithoutAFileWithoutTheVolumeTableAndBeforeTheTableIsBuilt) {
  std::optional<Cues> cues;
  const auto sent = frame([&](movie::MovieRuntime& rt) {
    cues.emplace(rt, vol_vars_);
    cues->snd("button_click");  // the cue table is not built yet
    cues->build_table();
    cues->new_frame();
    cues->snd("button_click");  // no vol_vars yet
    // Filling the table in mid-frame does not bring the click back: the silent request above has
    // already used up its one turn in this frame.
    with_shipped_volumes();
    cues->snd("fall_2");        // no such file
    cues->snd("button_click");  // already asked for in this frame, though it was silent
    rt.set("musicvol", 0);
    cues->music("Music_2.mo3");
  });
  EXPECT_EQ(
      sent,
      (std::vector<Command>{
          {"SelectFile", "Music.mo3"}, {"SetVolume", "0"}, {"SelectFile", "Music.mo3"}, {"SetTrack_2", "Music.mo3"}}));
}

// The cue table is never built here, as music does not depend on it. Without volumes the name is
// recorded and nothing is sent.
TEST_F(CuesTest, MusicSetsVolumeAndTrackAndRemembersTheName) {
  std::optional<Cues> cues;
  const auto before = frame([&](movie::MovieRuntime& rt) {
    cues.emplace(rt, vol_vars_);
    cues->music("Music_1.mo3");
  });
  EXPECT_TRUE(before.empty());
  EXPECT_EQ(control_.GetVariable("last_music"), Value("Music_1.mo3"));

  with_shipped_volumes();
  const auto sent = frame([&](movie::MovieRuntime& rt) {
    rt.set("musicvol", 100);
    cues->music("Music_2.mo3");
    cues->music("Music_congrats.mo3");  // no volume entry shipped
    cues->music("Music_9.mo3");         // no such track
  });
  // A known track sends four commands, the file being selected anew before the track command. The
  // unknown Music_9 ends after its third, with no track to set, yet its name is still recorded.
  EXPECT_EQ(sent, (std::vector<Command>{{"SelectFile", "Music.mo3"},
                                        {"SetVolume", "64"},
                                        {"SelectFile", "Music.mo3"},
                                        {"SetTrack_2", "Music.mo3"},
                                        {"SelectFile", "Music.mo3"},
                                        {"SetVolume", "NaN"},
                                        {"SelectFile", "Music.mo3"},
                                        {"SetTrack_4", "Music.mo3"},
                                        {"SelectFile", "Music.mo3"},
                                        {"SetVolume", "NaN"},
                                        {"SelectFile", "Music.mo3"}}));
  EXPECT_EQ(control_.GetVariable("last_music"), Value("Music_9.mo3"));
}

// No volumes are loaded: stopping needs the cue table alone.
TEST_F(CuesTest, StopNamesTheFileOrUndefined) {
  std::optional<Cues> cues;
  const auto sent = frame([&](movie::MovieRuntime& rt) {
    cues.emplace(rt, vol_vars_);
    cues->build_table();
    cues->sndstop("power_pump");
    cues->sndstop("fall_1");
  });
  EXPECT_EQ(sent, (std::vector<Command>{{"Stop", "10_Strong.ogg"}, {"Stop", "undefined"}}));
}

TEST_F(CuesTest, EveryCuePlaysItsOwnFile) {
  with_shipped_volumes();
  std::optional<Cues> cues;
  const auto sent = frame([&](movie::MovieRuntime& rt) {
    cues.emplace(rt, vol_vars_);
    cues->build_table();
    for (const char* cue : {"level_up", "pop", "level_complete", "rainbow_fly", "button_over"}) cues->snd(cue);
  });
  std::vector<std::string> played;
  for (const Command& c : sent)
    if (c.name == "Play") played.push_back(c.arg);
  // File names are compared letter for letter, odd spellings and the space before "_Complete"
  // included, since the sound bank knows them by exactly these names.
  EXPECT_EQ(played, (std::vector<std::string>{"18_LevelUp.ogg", "17_Pop.ogg", "11_Level _Complete.ogg", "09_Ranbow.ogg",
                                              "07_button_2.ogg"}));
}

}  // namespace
}  // namespace quelt::shell
