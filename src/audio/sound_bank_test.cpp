#include "audio/sound_bank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "audio/sound_folders.h"
#include "platform/audiolib/call_log.h"
#include "platform/audiolib/library.h"
#include "platform/audiolib/test_fixtures.h"

namespace quelt::audio {
namespace {

namespace fs = std::filesystem;
using audiolib::testing::encode_tone_ogg;
using audiolib::testing::make_module;
using audiolib::testing::rms;
using audiolib::testing::TempDir;
using audiolib::testing::write_file;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kRate = 22050;
constexpr char kMusic[] = "Music.mo3";
constexpr char kPop[] = "17_Pop.ogg";

// One logged library call. `args` ends with an arrow and the result, as in "1 22050 -> 1".
struct Call {
  std::string name, args;
  bool operator==(const Call&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Call& c) { return o << c.name << " " << c.args; }
};

// The logged arguments of a load: the path in quotes, then the rest.
std::string load_args(const fs::path& path, const std::string& rest) {
  std::string args(1, '"');
  args += path.string();
  args += "\" ";
  args += rest;
  return args;
}

// Every effect gets the same tone, which is what lets tests compare the levels of different
// effects. The tone is encoded once, on first use, and shared by all tests.
void write_sound_folders(const fs::path& root, bool with_effects = true, int tunes = 6) {
  write_file(root / "Music" / kMusic, make_module(tunes));
  if (!with_effects) return;
  static const std::vector<char> tone = encode_tone_ogg(440, 0.5);
  for (const SoundEntry& e : kSoundTable)
    if (e.kind == SoundKind::Sample) write_file(root / e.folder / e.file, tone);
}

// Changes the current folder of the whole process for as long as it lives. Copying is ruled out
// because each copy would set the old folder back on its own.
class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& to) : was_(fs::current_path()) { fs::current_path(to); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;
  ~CurrentFolder() { fs::current_path(was_); }

 private:
  fs::path was_;
};

class SoundBankTest : public ::testing::Test {
 protected:
  // The current folder is an empty one unless a test fills it; the data folder has the sounds.
  void start(bool with_effects = true, int tunes = 6) {
    write_sound_folders(data.path(), with_effects, tunes);
    bank.start();
  }
  std::vector<Call> calls_named(const std::string& name) const {
    std::vector<Call> found;
    for (const Call& c : calls)
      if (c.name == name) found.push_back(c);
    return found;
  }
  // Renders the next stretch and returns its level. Samples come in stereo pairs, so 0.1 s is 2205
  // frames and 4410 floats. The call also moves the library's time forward, and some tests make it
  // only for that.
  double level(double seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * kRate) * 2);
    library->render(mix.data(), mix.size() / 2);
    return rms(mix, 0, mix.size() / 2);
  }
  void glide() { level(0.01); }  // a stop or pause fades out over 5 ms
  // Reads a sound's handle from the log, where it is the first argument of the volume call. The
  // sound must be loaded, or no such call is logged. Afterwards the sound is still selected, its
  // volume is 32 and the log is empty.
  std::string handle_of(const std::string& file) {
    bank.SelectFile(file);
    bank.SetVolume(32);
    const std::string args = calls.back().args;
    calls.clear();
    return args.substr(0, args.find(' '));
  }

  TempDir work, data;
  CurrentFolder here{work.path()};
  std::vector<Call> calls;
  std::vector<std::string> titles;
  audiolib::Library* library = new audiolib::Library(std::make_unique<audiolib::NoOutput>());
  audiolib::LoggedAudioLib lib{std::unique_ptr<audiolib::AudioLib>(library),
                               [this](const std::string& c, const std::string& a) {
                                 calls.push_back({c, a});
                               }};
  SoundBank bank{lib, {data.path()}, [this](const std::string& t) { titles.push_back(t); }};
};

TEST_F(SoundBankTest, LoadsTheWholeTableInOrder) {
  start();
  // Init, one module and 29 effects.
  ASSERT_EQ(calls.size(), 31u);
  EXPECT_EQ(calls[0], (Call{"Init", "1 22050 -> 1"}));
  EXPECT_EQ(calls[1], (Call{"MusicLoad", load_args(data.path() / "Music/Music.mo3", "-> 1")}));
  for (size_t i = 1; i < kSoundTable.size(); ++i) {
    const fs::path path = data.path() / kSoundTable[i].folder / kSoundTable[i].file;
    // Handles count up from 1 in load order, so table row i gets i + 1; the log is shifted by one
    // as well, because Init comes first.
    EXPECT_EQ(calls[i + 1], (Call{"SampleLoad", load_args(path, "65535 -> " + std::to_string(i + 1))}));
  }
  // Names are compared exactly, so the space inside this one has to stay.
  EXPECT_EQ(kSoundTable[15].file, "11_Level _Complete.ogg");
  EXPECT_THAT(titles, IsEmpty());
}

// A folder is taken for the sound set only when it holds all of it; failing that, the first that
// holds any of it, whose missing files then fail as missing; the current folder when none holds
// a file. Each case lays out the current folder and two data folders, and names the folder the
// music is loaded from.
TEST(SoundFolders, TheSetComesFromTheFirstFolderThatHoldsAllOfItElseTheFirstWithAnyOfIt) {
  enum Holds { nothing, unrelated, one_effect, whole };
  struct Case {
    const char* name;
    Holds here, first, second;
    int chosen;  // 0 the current folder, 1 and 2 the data folders
  } cases[] = {
      {"a home folder's own Music and Sounds", unrelated, whole, whole, 1},
      {"the whole set here", whole, whole, whole, 0},
      {"one effect here", one_effect, nothing, whole, 2},
      {"no folder whole", nothing, one_effect, one_effect, 1},
      {"a part here and nothing else", one_effect, unrelated, nothing, 0},
      {"nothing anywhere", unrelated, nothing, unrelated, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir here, first, second;
    const CurrentFolder in{here.path()};
    const TempDir* folders[] = {&here, &first, &second};
    const Holds holds[] = {c.here, c.first, c.second};
    for (int k = 0; k < 3; ++k) {
      const fs::path& root = folders[k]->path();
      if (holds[k] == unrelated) {
        write_file(root / "Music" / "holiday.ogg", encode_tone_ogg(440, 0.1));
        write_file(root / "Sounds" / "ring.ogg", encode_tone_ogg(440, 0.1));
        fs::create_directories(root / "Music" / kMusic);  // a folder by the music's name
      }
      if (holds[k] == one_effect) write_file(root / "Sounds" / kPop, encode_tone_ogg(440, 0.1));
      if (holds[k] == whole) write_sound_folders(root);
    }
    EXPECT_EQ(choose_sound_folder({first.path(), second.path()}),
              c.chosen == 0 ? fs::path() : folders[c.chosen]->path());
  }
}

// A part of the set is loaded as the sound bank loads: up to its first missing file, each file
// that cannot be used named.
TEST_F(SoundBankTest, APartOfTheSetLoadsUpToItsFirstMissingFile) {
  write_file(work.path() / "Music" / kMusic, make_module(6));
  write_file(work.path() / "Sounds" / kPop, encode_tone_ogg(440, 0.2));
  testing::internal::CaptureStderr();
  bank.start();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1], (Call{"MusicLoad", "\"Music/Music.mo3\" -> 1"}));
  EXPECT_EQ(calls[2], (Call{"SampleLoad", "\"Sounds/03_sbivanie_2.ogg\" 65535 -> 0"}));
  EXPECT_THAT(titles, ElementsAre("????"));
  EXPECT_THAT(err, ::testing::HasSubstr("the sound file Sounds/03_sbivanie_2.ogg cannot be used: missing\n"));
  EXPECT_THAT(err, ::testing::Not(::testing::HasSubstr(kPop)));
}

// Each file that cannot be used is named with why, the first failure still ending the load.
TEST_F(SoundBankTest, EachUnusableFileIsReportedOnceWithWhy) {
  write_sound_folders(data.path());
  const std::vector<char> tone = encode_tone_ogg(440, 0.5);
  const std::vector<char> not_ogg = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  struct Fault {
    const char* file;
    std::vector<char> bytes;
    const char* why;
  } faults[] = {
      {"06_destroy_bug.ogg", {tone.begin(), tone.begin() + 200}, "truncated"},
      {"07_button.ogg", {}, "empty"},
      {"09_Ranbow.ogg", not_ogg, "not Ogg Vorbis"},
      {"16_Go.ogg", {}, "missing"},
  };
  for (const Fault& f : faults) {
    const fs::path path = data.path() / "Sounds" / f.file;
    if (std::string_view(f.why) == "missing") fs::remove(path);
    else write_file(path, f.bytes);
  }
  write_file(data.path() / "Music" / kMusic, not_ogg);
  testing::internal::CaptureStderr();
  bank.start();
  const std::string err = testing::internal::GetCapturedStderr();
  std::string expected =
      "quelt: the sound file " + (data.path() / "Music/Music.mo3").string() + " cannot be used: not a module\n";
  for (const Fault& f : faults)
    expected +=
        "quelt: the sound file " + (data.path() / "Sounds" / f.file).string() + " cannot be used: " + f.why + "\n";
  EXPECT_EQ(err, expected);
  EXPECT_EQ(calls.size(), 2u);  // Init, then the music that fails
  EXPECT_THAT(titles, ElementsAre("????"));
}

// An effect whose pages are whole but whose sound does not decode passes the look at load. The
// library's thread finds it after start-up, and it is told of as the files that fail at start
// are, once; the game goes on without it.
TEST_F(SoundBankTest, AnEffectFoundNotToDecodeAfterStartIsToldInOneLine) {
  write_sound_folders(data.path());
  const fs::path pop = data.path() / "Sounds" / kPop;
  write_file(pop, audiolib::testing::with_undecodable_packets(encode_tone_ogg(440, 0.5)));
  testing::internal::CaptureStderr();
  bank.start();
  library->finish_decoding();
  bank.Play(kPop);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quelt: the sound file " + pop.string() + " cannot be used: damaged\n");
  EXPECT_EQ(calls_named("SampleLoad").size(), 29u);
  EXPECT_THAT(titles, IsEmpty());
  bank.Play("16_Go.ogg");
  EXPECT_GT(level(0.1), 0.01);
}

// A music that loads but is cut short is told of in one line; it is no failed load: every effect
// loads after it, the title stays, and what the music holds plays.
TEST_F(SoundBankTest, AMusicCutShortIsToldOfAndTheGameGoesOn) {
  write_sound_folders(data.path());
  const std::vector<char> whole = audiolib::testing::make_extended_module({0, 1, 2, 3, 4, 5}, 6, 4000);
  const fs::path music = data.path() / "Music" / kMusic;
  write_file(music, {whole.begin(), whole.end() - 500});
  testing::internal::CaptureStderr();
  bank.start();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "quelt: the sound file " + music.string() +
                     " cannot be used: cut short: it holds 4211 bytes of the 4711 its headers count, so the music is "
                     "silent where the rest would be\n");
  EXPECT_EQ(calls_named("SampleLoad").size(), 29u);
  EXPECT_THAT(titles, IsEmpty());
  calls.clear();
  bank.PlayLoop(kMusic);
  EXPECT_EQ(calls_named("ChannelPlay"), (std::vector<Call>{{"ChannelPlay", "1 1 -> 1"}}));
}

TEST_F(SoundBankTest, LoadingStopsAtTheFirstBadFile) {
  write_sound_folders(data.path());
  const std::vector<char> half = encode_tone_ogg(440, 0.5);
  write_file(data.path() / "Sounds" / "06_destroy_bug.ogg", {half.begin(), half.begin() + 200});
  bank.start();
  EXPECT_EQ(calls.size(), 10u);  // Init, the music and seven effects, the last of which fails
  // The last load logged is the one that failed.
  EXPECT_EQ(calls.back().args.substr(calls.back().args.size() - 4), "-> 0");
  EXPECT_THAT(titles, ElementsAre("????"));
  calls.clear();
  bank.SelectFile("07_button.ogg");  // after the failure: never loaded
  bank.SetVolume(10);
  bank.Play("07_button.ogg");
  // Play still passes channel 0 to the library, so the test looks only for the calls that need a
  // loaded effect.
  EXPECT_THAT(calls_named("SampleGetChannel"), IsEmpty());
  EXPECT_THAT(calls_named("SampleSetInfo"), IsEmpty());
}

TEST(SoundBank, WithoutADeviceTheTitleSaysSoAndNothingLoads) {
  struct NoDevice : audiolib::Output {
    bool open(int, int, audiolib::Library&) override { return false; }
  };
  TempDir data;
  write_sound_folders(data.path());
  audiolib::Library lib{std::make_unique<NoDevice>()};
  std::vector<std::string> titles;
  SoundBank bank{lib, {data.path()}, [&](const std::string& t) { titles.push_back(t); }};
  testing::internal::CaptureStderr();
  bank.start();
  // One line only: the files themselves have no fault, so the failed load adds nothing to it.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quelt: no audio device could be opened; the game plays without sound\n");
  // One title for the device, one for the first load, which fails without it.
  EXPECT_THAT(titles, ElementsAre("????", "????"));
  bank.PlayLoop(kMusic);  // goes on silent
  bank.free_all();
}

TEST_F(SoundBankTest, MusicVolumeIsScaledToAHundredHalvesToEven) {
  start();
  bank.SelectFile(kMusic);
  calls.clear();
  for (int32_t n : {8, 24, 40, 56, 64, 1, 0, -8}) bank.SetVolume(n);
  std::vector<std::string> volumes;
  for (const Call& c : calls_named("ChannelSetAttributes")) volumes.push_back(c.args.substr(0, c.args.find(" ->")));
  EXPECT_THAT(volumes, ElementsAre("1 -1 12 -101", "1 -1 38 -101", "1 -1 62 -101", "1 -1 88 -101", "1 -1 100 -101",
                                   "1 -1 2 -101", "1 -1 0 -101", "1 -1 -12 -101"));
  calls.clear();
  bank.SetVolume(21474837);  // × 100 leaves 32 bits: refused
  bank.SetVolume(-21474837);
  EXPECT_THAT(calls, IsEmpty());
  bank.SetVolume(21474836);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SoundBankTest, EffectVolumeIsTakenAsItIsAndNegativeIsRefused) {
  start();
  // Clears the log, so its own volume call does not count below.
  const std::string pop = handle_of(kPop);
  bank.SetVolume(64);
  bank.SetVolume(-1);
  EXPECT_THAT(calls_named("SampleSetInfo"), ElementsAre(Call{"SampleSetInfo", pop + " 64 -> 1"}));
}

TEST_F(SoundBankTest, UnknownSelectionSetsNoVolumeEvenAfterAKnownOne) {
  start();
  bank.SelectFile(kPop);
  bank.SelectFile("17_pop.ogg");  // names match exactly: case counts
  calls.clear();
  bank.SetVolume(40);
  bank.SelectFile(kMusic);
  // A path with its folder is not a name the bank knows, so it clears the music selection just
  // made.
  bank.SelectFile("Music/Music.mo3");
  bank.SetVolume(40);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SoundBankTest, PlayIsThePositionTheLoopFlagClearedAndAStart) {
  start();
  calls.clear();
  bank.Play(kPop);
  // The channel, the position, two calls for the loop flag (read, then write) and the start.
  ASSERT_EQ(calls.size(), 5u);
  // The new channel is the result, the part after the last space.
  const std::string ch = calls[0].args.substr(calls[0].args.rfind(' ') + 1);
  EXPECT_EQ(calls[0].name, "SampleGetChannel");
  EXPECT_EQ(calls[1], (Call{"ChannelSetPosition", ch + " 7 -> 1"}));
  EXPECT_EQ(calls[2].name, "ChannelGetInfo");
  EXPECT_EQ(calls[3], (Call{"ChannelSetFlags", ch + " 0 -> 1"}));
  EXPECT_EQ(calls[4], (Call{"ChannelPlay", ch + " 0 -> 1"}));
}

TEST_F(SoundBankTest, TwoPlaysOverlapAtTheVolumeSetBeforeThem) {
  start();
  bank.Play(kPop);
  // The level of a single playback at the volume the effect loads with, as the measure for the
  // pair below.
  const double full = level(0.2);
  level(1.0);  // let it end
  bank.SelectFile(kPop);
  bank.SetVolume(50);
  bank.Play(kPop);
  bank.Play(kPop);
  // Two equal tones in phase add up, so two at half volume are as loud as one at full.
  EXPECT_NEAR(level(0.2), 2 * 0.5 * full, 0.05 * full);
}

TEST_F(SoundBankTest, ASoundingPlaybackKeepsItsVolume) {
  start();
  bank.SelectFile(kPop);
  bank.SetVolume(60);
  bank.Play(kPop);
  const double before = level(0.1);
  // Reaches only playbacks started later. Both measurements fit within the half-second tone, so a
  // drop could not come from its end.
  bank.SetVolume(10);
  EXPECT_NEAR(level(0.1), before, 0.03 * before);
}

TEST_F(SoundBankTest, ATrackCommandKeepsTheLoopSetting) {
  start();
  bank.PlayLoop(kMusic);
  bank.SetTrack(kMusic, 2);
  // A sound that had lost its loop flag would be silent by now.
  level(3.0);  // more than two rounds of the 1.28 s tune
  EXPECT_GT(level(0.2), 0.01);

  bank.PlayRestart(kMusic);  // loop cleared
  bank.SetTrack(kMusic, 4);
  // Longer than one round of the tune, so without the loop it has ended.
  level(1.5);
  EXPECT_LT(level(0.2), 1e-6);  // played its tune to the end
  EXPECT_THAT(titles, IsEmpty());
}

TEST_F(SoundBankTest, PlayLoopReportsAFailedPositionInTheTitle) {
  start(true, 2);  // no order 3
  bank.PlayLoop(kMusic);
  // An unknown name resolves to channel 0, so the library's complaint is about the handle, not the
  // position.
  bank.PlayLoop("no-such-sound.ogg");
  EXPECT_THAT(titles, ElementsAre(std::to_string(static_cast<int>(audiolib::Error::Position)),
                                  std::to_string(static_cast<int>(audiolib::Error::BadHandle))));
  EXPECT_GT(level(0.2), 0.01);  // the music plays on from its start
}

TEST_F(SoundBankTest, StopAndPauseReachEverySoundingPlaybackOfAnEffect) {
  start();
  for (const char* quiet : {kPop, "16_Go.ogg"}) {  // three in phase must not clip
    bank.SelectFile(quiet);
    // Three tones at 30 of 100 add up to 0.9 of full volume.
    bank.SetVolume(30);
  }
  bank.Play(kPop);
  bank.Play(kPop);
  bank.Play("16_Go.ogg");
  const double three = level(0.1);
  bank.Pause(kPop);
  glide();
  // Both playbacks of the first effect are silent and one of the three equal tones is left, which
  // also shows that the other effect was not touched.
  EXPECT_NEAR(level(0.1), three / 3, 0.05 * three);
  bank.Stop("16_Go.ogg");
  glide();
  EXPECT_LT(level(0.1), 1e-6);

  bank.PlayLoop(kMusic);
  bank.Pause(kMusic);
  glide();
  EXPECT_LT(level(0.1), 1e-6);
  bank.PlayLoop(kMusic);
  bank.Stop(kMusic);
  glide();
  EXPECT_LT(level(0.1), 1e-6);
}

TEST_F(SoundBankTest, WithoutTheSoundsFolderTheMusicStillPlays) {
  start(false);
  // The music is first in the table and loads; the first effect then fails and ends the load.
  EXPECT_THAT(titles, ElementsAre("????"));
  bank.PlayLoop(kMusic);
  bank.SetTrack(kMusic, 0);
  EXPECT_GT(level(0.3), 0.01);
  bank.Stop(kMusic);
  glide();
  calls.clear();
  for (const SoundEntry& e : kSoundTable) {
    const std::string name(e.file);
    if (e.kind == SoundKind::Music) continue;
    bank.SelectFile(name);
    bank.SetVolume(64);
    bank.Play(name);
    bank.PlayRestart(name);
    bank.Stop(name);
  }
  EXPECT_LT(level(0.3), 1e-6);
  // None of the effects has a handle, so no command gets as far as asking for a channel.
  EXPECT_THAT(calls_named("SampleGetChannel"), IsEmpty());
}

TEST_F(SoundBankTest, FreesMusicThenEffectsInTableOrderOnce) {
  start();
  bank.PlayLoop(kMusic);
  calls.clear();
  bank.free_all();
  // The music and 29 effects, with no separate stop for the music still playing.
  ASSERT_EQ(calls.size(), 30u);
  EXPECT_EQ(calls[0], (Call{"MusicFree", "1 -> 1"}));
  for (size_t i = 1; i < 30; ++i) EXPECT_EQ(calls[i], (Call{"SampleFree", std::to_string(i + 1) + " -> 1"}));
  calls.clear();
  // The second call must add nothing, and the commands after it must find neither the effect nor
  // the music.
  bank.free_all();
  bank.Play(kPop);
  bank.SelectFile(kMusic);
  bank.SetVolume(64);
  EXPECT_THAT(calls_named("SampleGetChannel"), IsEmpty());
  EXPECT_THAT(calls_named("ChannelSetAttributes"), IsEmpty());
  // Freeing the module also silenced it, though it was looping.
  EXPECT_LT(level(0.1), 1e-6);
}

}  // namespace
}  // namespace quelt::audio
