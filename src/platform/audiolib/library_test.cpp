#include "platform/audiolib/library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include "platform/audiolib/test_fixtures.h"

namespace quelt::audiolib {
namespace {

using ::testing::ElementsAre;
using testing::encode_tone_ogg;
using testing::make_extended_module;
using testing::make_module;
using ::testing::Pair;
using testing::rms;
using testing::TempDir;
using testing::write_file;

constexpr int kRate = 22050;
constexpr size_t kDeviceBuffer = 512;  // what the output pulls at a time
constexpr size_t kTuneFrames = 28224;  // one round of a test module's tune: 1.28 s

// The mix as the output pulls it, `buffer` frames at a time.
std::vector<float> pull_in_buffers(Library& lib, size_t frames, size_t buffer) {
  std::vector<float> mix(frames * 2);
  for (size_t at = 0; at < frames; at += buffer) lib.render(&mix[at * 2], std::min(buffer, frames - at));
  return mix;
}

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(lib.Init(kDefaultDevice, kRate)); }

  std::string file(const std::string& name, const std::vector<char>& bytes) {
    write_file(dir.path() / name, bytes);
    return (dir.path() / name).string();
  }
  Handle tone(double seconds = 1.0) {
    return lib.SampleLoad(file("tone.ogg", encode_tone_ogg(440, seconds)), kMaxPlaybacks);
  }
  Handle module(int tunes = 6) { return lib.MusicLoad(file("music.mod", make_module(tunes))); }
  std::vector<float> render(double seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * kRate) * 2);
    lib.render(mix.data(), mix.size() / 2);
    return mix;
  }
  // As the output pulls it, a device buffer at a time: what is read ahead stays read ahead.
  std::vector<float> pull(size_t frames) { return pull_in_buffers(lib, frames, kDeviceBuffer); }
  static double level(const std::vector<float>& mix) { return rms(mix, 0, mix.size() / 2); }
  void glide() { render(0.01); }  // stops, pauses and new volumes take 5 ms to settle
  Handle play(Handle sample, uint32_t flags = 0) {
    const Handle ch = lib.SampleGetChannel(sample, false);
    lib.ChannelSetFlags(ch, flags);
    lib.ChannelPlay(ch, false);
    return ch;
  }

  TempDir dir;
  Library lib{std::make_unique<NoOutput>()};
};

TEST_F(LibraryTest, BadFilesFailToLoadLikeMissingOnes) {
  const std::vector<char> ogg = encode_tone_ogg(440, 0.5);
  std::vector<char> corrupt = ogg;
  for (size_t i = corrupt.size() / 3; i < corrupt.size() * 2 / 3; ++i) corrupt[i] = static_cast<char>(i * 37);
  const std::vector<char> truncated(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 2));
  const std::vector<char> text{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
  std::filesystem::create_directories(dir.path() / "folder.ogg");

  struct Case {
    std::string path;
    Error error;
  };
  const Case samples[] = {
      {(dir.path() / "missing.ogg").string(), Error::FileOpen},
      {(dir.path() / "folder.ogg").string(), Error::FileOpen},
      {file("empty.ogg", {}), Error::FileFormat},
      {file("text.ogg", text), Error::FileFormat},
      {file("corrupt.ogg", corrupt), Error::FileFormat},
      {file("truncated.ogg", truncated), Error::FileFormat},
      {file("module.ogg", make_module(1)), Error::FileFormat},
  };
  for (const Case& c : samples) {
    EXPECT_EQ(lib.SampleLoad(c.path, kMaxPlaybacks), 0u) << c.path;
    EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(c.error)) << c.path;
  }
  const Case modules[] = {
      {(dir.path() / "missing.mo3").string(), Error::FileOpen},
      {(dir.path() / "folder.ogg").string(), Error::FileOpen},
      {file("empty.mo3", {}), Error::FileFormat},
      {file("text.mo3", text), Error::FileFormat},
      {file("sound.mo3", ogg), Error::FileFormat},
      // More orders and patterns than the format holds (256 of each): libopenmpt would take them as
      // they stand, and a fuzzer's 600 KB file that claimed 64012 orders cost it gigabytes.
      {file("boastful.mo3", make_extended_module(std::vector<unsigned>(300, 0), 300)), Error::FileFormat},
  };
  for (const Case& c : modules) {
    EXPECT_EQ(lib.MusicLoad(c.path), 0u) << c.path;
    EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(c.error)) << c.path;
  }
  EXPECT_NE(lib.SampleLoad(file("good.ogg", ogg), kMaxPlaybacks), 0u);
  EXPECT_NE(module(), 0u);  // by content, whatever the name
  EXPECT_NE(lib.MusicLoad(file("modest.xm", make_extended_module({0, 1, 2, 3, 4, 5}, 6))), 0u);
}

// A music that loads but cannot play as its maker meant is told of once as it loads, in words
// that say why, and loads all the same: what it holds plays.
TEST_F(LibraryTest, AMusicCutShortOrWithoutAnOrderToPlayLoadsAndIsToldOf) {
  std::vector<std::string> told;
  lib.set_fault_report([&](const std::string& path, const std::string& why) { told.push_back(path + ": " + why); });
  const std::vector<char> whole = make_extended_module({0, 1}, 2, 4000);
  struct Case {
    std::string file;
    std::vector<char> bytes;
    std::string why;  // the start of it; empty when nothing is wrong
  } cases[] = {
      {"whole.xm", whole, ""},
      {"cut.xm", {whole.begin(), whole.end() - 1000}, "cut short: it holds 3663 bytes of the 4663 its headers count"},
      {"cut-in-the-patterns.xm", {whole.begin(), whole.begin() + 340}, "cut short: it holds 340 bytes of the"},
      {"nowhere.xm", make_extended_module({5, 7}, 2), "it holds no order that can be played, so no music plays"},
  };
  for (const Case& c : cases) {
    told.clear();
    const std::string path = file(c.file, c.bytes);
    const Handle h = lib.MusicLoad(path);
    EXPECT_NE(h, 0u) << c.file;
    EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::Ok)) << c.file;
    if (c.why.empty()) {
      EXPECT_TRUE(told.empty()) << told.front();
      continue;
    }
    ASSERT_EQ(told.size(), 1u) << c.file;
    EXPECT_TRUE(told[0].starts_with(path + ": " + c.why)) << told[0];
    EXPECT_TRUE(lib.ChannelPlay(h, true)) << c.file << " plays what it has";
  }
}

TEST(Library, LoadsNothingBeforeInitAndInitsOnce) {
  TempDir dir;
  write_file(dir.path() / "t.ogg", encode_tone_ogg(440, 0.2));
  Library lib{std::make_unique<NoOutput>()};
  EXPECT_EQ(lib.SampleLoad((dir.path() / "t.ogg").string(), 1), 0u);
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::NotInitialised));
  // A refused device leaves the library uninitialised, so the next Init may succeed.
  EXPECT_FALSE(lib.Init(2, kRate));
  EXPECT_TRUE(lib.Init(kDefaultDevice, kRate));
  EXPECT_FALSE(lib.Init(kDefaultDevice, kRate));
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::Already));
  EXPECT_NE(lib.SampleLoad((dir.path() / "t.ogg").string(), 1), 0u);
}

TEST_F(LibraryTest, PlaybacksOfOneSampleOverlap) {
  const Handle s = tone();
  play(s);
  const double one = level(render(0.5));
  // Restarting the first playback along with the second puts both in step. Equal samples then add
  // up, and the level doubles.
  lib.ChannelPlay(lib.SampleGetChannels(s).at(0), true);
  play(s);
  EXPECT_NEAR(level(render(0.5)), 2 * one, 0.05 * one);
  EXPECT_EQ(lib.SampleGetChannels(s).size(), 2u);
  // Both are halfway through a one-second tone, so another second takes them past the end.
  render(1.0);  // both reach the end
  EXPECT_TRUE(lib.SampleGetChannels(s).empty());
  EXPECT_LT(level(render(0.1)), 1e-6);
}

TEST_F(LibraryTest, DefaultVolumeReachesOnlyChannelsDrawnLater) {
  const Handle s = tone(2.0);
  const Handle loud = play(s);
  const double full = level(render(0.2));
  SampleInfo info;
  ASSERT_TRUE(lib.SampleGetInfo(s, info));
  EXPECT_EQ(info.volume, 100u);
  info.volume = 25;
  ASSERT_TRUE(lib.SampleSetInfo(s, info));
  EXPECT_NEAR(level(render(0.2)), full, 0.02 * full);  // the sounding one keeps its volume
  // The old playback has to be silent before the new one can be measured alone.
  lib.ChannelStop(loud);
  glide();
  play(s);
  EXPECT_NEAR(level(render(0.2)), 0.25 * full, 0.02 * full);

  // One past the top of the range 0 to 100.
  info.volume = 101;
  EXPECT_FALSE(lib.SampleSetInfo(s, info));
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::IllegalParam));
}

TEST_F(LibraryTest, LoopFlagRepeatsASampleUntilStopped) {
  const Handle s = tone(0.2);
  const Handle ch = play(s, kLoopFlag);
  // Five times the length of the sound, so without the loop it would be silent by the next check.
  render(1.0);
  EXPECT_GT(level(render(0.2)), 0.1);
  EXPECT_TRUE(lib.ChannelPause(ch));
  glide();
  EXPECT_LT(level(render(0.1)), 1e-6);
  // A paused playback still counts as sounding, while a stopped one drops out of the list before
  // its fade is rendered.
  EXPECT_EQ(lib.SampleGetChannels(s), std::vector<Handle>{ch});
  EXPECT_TRUE(lib.ChannelPlay(ch, false));
  EXPECT_GT(level(render(0.1)), 0.1);
  EXPECT_TRUE(lib.ChannelStop(ch));
  EXPECT_TRUE(lib.SampleGetChannels(s).empty());
  glide();
  EXPECT_LT(level(render(0.1)), 1e-6);
}

TEST_F(LibraryTest, StopsAndNewVolumesGlideInsteadOfClicking) {
  const Handle s = tone(2.0);
  // Between two frames a 440 Hz tone at half scale moves by at most about 0.063.
  auto largest_step = [](const std::vector<float>& before, const std::vector<float>& after) {
    std::vector<float> left{before[before.size() - 2]};
    for (size_t i = 0; i < after.size(); i += 2) left.push_back(after[i]);
    float step = 0;
    for (size_t i = 1; i < left.size(); ++i) step = std::max(step, std::abs(left[i] - left[i - 1]));
    return step;
  };
  for (int cut = 0; cut < 2; ++cut) {
    const Handle ch = play(s);
    const std::vector<float> before = render(0.0123);  // stop somewhere mid-wave
    if (cut == 0) lib.ChannelStop(ch);
    else lib.ChannelSetAttributes(ch, kKeepFrequency, 0, kKeepPan);
    const std::vector<float> after = render(0.01);
    EXPECT_LT(largest_step(before, after), 0.07f) << cut;
    EXPECT_GT(rms(after, 0, 20), 0.01) << cut;  // the first frames still sound, softer
    EXPECT_LT(level(render(0.05)), 1e-6) << cut;
    lib.ChannelStop(ch);
  }
}

TEST_F(LibraryTest, SamplePositionIsAByteOfTheDecodedSound) {
  const Handle s = tone(0.1);
  SampleInfo info;
  ASSERT_TRUE(lib.SampleGetInfo(s, info));
  const Handle ch = lib.SampleGetChannel(s, false);
  // An offset inside a frame is accepted and rounded down.
  EXPECT_TRUE(lib.ChannelSetPosition(ch, 7));
  // The last sample of the sound; the length itself is already one past the end.
  EXPECT_TRUE(lib.ChannelSetPosition(ch, info.length - 2));
  EXPECT_FALSE(lib.ChannelSetPosition(ch, info.length));
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::Position));
}

TEST_F(LibraryTest, TemplateHandsOutAtMostItsPlaybacksAndTakesFinishedOnesBack) {
  const Handle s = lib.SampleLoad(file("t.ogg", encode_tone_ogg(440, 0.1)), 2);
  const Handle a = play(s);
  play(s);
  // Both playbacks are still sounding, so neither can be taken back to make room.
  EXPECT_EQ(lib.SampleGetChannel(s, false), 0u);
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::NoChannel));
  lib.ChannelStop(a);
  EXPECT_EQ(lib.SampleGetChannel(s, false), 0u);  // still fading out
  // Once the fade is over the voice leaves the mix, and the next draw can reclaim its place.
  glide();
  const Handle c = lib.SampleGetChannel(s, false);
  EXPECT_NE(c, 0u);
  EXPECT_FALSE(lib.ChannelPlay(a, false));  // given back: the old handle is gone
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::BadHandle));
  EXPECT_NE(lib.SampleGetChannel(s, false), 0u);  // the idle one drawn last makes room
}

TEST_F(LibraryTest, MusicLoopsForeverOrPlaysItsTuneToTheEnd) {
  const Handle m = module();
  ASSERT_NE(m, 0u);
  ChannelInfo info;
  ASSERT_TRUE(lib.ChannelGetInfo(m, info));
  EXPECT_TRUE(lib.ChannelSetFlags(m, info.flags | kLoopFlag));
  EXPECT_TRUE(lib.ChannelPlay(m, true));
  EXPECT_TRUE(lib.ChannelSetPosition(m, 2));  // order 2, row 0: a tune of 1.28 s
  // Longer than the tune, so sound after this shows that it has looped.
  render(3.0);
  EXPECT_GT(level(render(0.2)), 0.01);

  // Clearing the flag while it plays lets the current round finish; 1.5 s is enough for that from
  // any point in a tune of 1.28 s.
  EXPECT_TRUE(lib.ChannelSetFlags(m, 0));
  render(1.5);
  EXPECT_LT(level(render(0.2)), 1e-6);  // ran to its end

  EXPECT_TRUE(lib.ChannelPlay(m, false));  // ended: starts again from the top
  EXPECT_GT(level(render(0.2)), 0.01);
}

TEST_F(LibraryTest, MusicPositionIsOrderAndRow) {
  const Handle m = module(6);
  EXPECT_TRUE(lib.ChannelSetPosition(m, 5));
  // Order 3 in the low 16 bits and row 63, the last one, in the next 16.
  EXPECT_TRUE(lib.ChannelSetPosition(m, 3 | (63u << 16)));
  // Orders past the last, the first row past the end of a pattern, and a bit above the 32 that a
  // position uses.
  for (uint64_t bad : {uint64_t{6}, uint64_t{7}, uint64_t{3 | (64u << 16)}, uint64_t{1} << 32}) {
    EXPECT_FALSE(lib.ChannelSetPosition(m, bad)) << bad;
    EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::Position));
  }
}

TEST_F(LibraryTest, AChangeOfTuneFadesThePlaceLeftInsteadOfCuttingIt) {
  const Handle m = module();
  lib.ChannelSetFlags(m, kLoopFlag);
  lib.ChannelPlay(m, true);
  lib.ChannelSetPosition(m, 2);
  // Taken while the old tune plays, as the measure for what is left of it after the jump.
  const double before = level(render(0.3));
  // Every voice restarts at the new place, and no note starts on row 32: what sounds there is
  // only what is left of the tune before.
  ASSERT_TRUE(lib.ChannelSetPosition(m, 4 | (32u << 16)));
  const std::vector<float> after = render(0.02);
  EXPECT_GT(rms(after, 0, 20), 0.3 * before);
  // From frame 200 on, the 110-frame tail is over and the new place has nothing to sound yet.
  EXPECT_LT(rms(after, 200, 440), 1e-6);
}

TEST_F(LibraryTest, MusicVolumeActsAtOnceAndPauseHoldsIt) {
  const Handle m = module();
  lib.ChannelSetFlags(m, kLoopFlag);
  lib.ChannelPlay(m, true);
  const double full = level(render(0.3));
  EXPECT_TRUE(lib.ChannelSetAttributes(m, kKeepFrequency, 50, kKeepPan));
  EXPECT_NEAR(level(render(0.3)), 0.5 * full, 0.05 * full);
  // Keeping the volume succeeds and leaves it at 50, as the next level shows.
  EXPECT_TRUE(lib.ChannelSetAttributes(m, kKeepFrequency, kKeepVolume, kKeepPan));
  EXPECT_NEAR(level(render(0.3)), 0.5 * full, 0.05 * full);
  EXPECT_FALSE(lib.ChannelSetAttributes(m, kKeepFrequency, 101, kKeepPan));
  EXPECT_FALSE(lib.ChannelSetAttributes(m, kKeepFrequency, -12, kKeepPan));
  // A new frequency is refused even with a valid volume beside it.
  EXPECT_FALSE(lib.ChannelSetAttributes(m, 44100, 50, kKeepPan));
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::IllegalParam));

  EXPECT_TRUE(lib.ChannelPause(m));
  // Only something playing can be paused, so the second call fails.
  EXPECT_FALSE(lib.ChannelPause(m));
  glide();
  EXPECT_LT(level(render(0.1)), 1e-6);
  EXPECT_TRUE(lib.ChannelPlay(m, false));
  EXPECT_GT(level(render(0.1)), 0.01);
}

TEST_F(LibraryTest, FreedHandlesAndTheirChannelsAreGone) {
  const Handle s = tone();
  const Handle m = module();
  const Handle ch = play(s);
  lib.ChannelPlay(m, true);
  EXPECT_TRUE(lib.SampleFree(s));
  EXPECT_TRUE(lib.MusicFree(m));
  // No glide is rendered first: freeing removes the sound at once, without a fade.
  EXPECT_LT(level(render(0.1)), 1e-6);
  // Handle 0 is never given out, and the playback went with its sample.
  for (Handle h : {Handle{0}, s, m, ch}) {
    EXPECT_FALSE(lib.ChannelPlay(h, false)) << h;
    EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::BadHandle));
  }
  EXPECT_FALSE(lib.SampleFree(s));
  EXPECT_FALSE(lib.MusicFree(0));
}

TEST_F(LibraryTest, MixIsClippedNotWrapped) {
  write_file(dir.path() / "loud.ogg", encode_tone_ogg(100, 1.0, 44100, 1, 0.9f));
  const Handle s = lib.SampleLoad((dir.path() / "loud.ogg").string(), kMaxPlaybacks);
  // All eight start in the same block and so run in step. Peaks of about 0.9 add up to about 7.2,
  // far beyond the limit, and the largest value must come out as exactly 1.
  for (int i = 0; i < 8; ++i) play(s);
  const std::vector<float> mix = render(0.5);
  float peak = 0;
  for (float v : mix) peak = std::max(peak, std::abs(v));
  EXPECT_FLOAT_EQ(peak, 1.0f);
}

// The music read ahead of the output's pulls sounds as the music read for each pull: jumps, the
// loop set and cleared, pauses, stops, restarts and the end land on the same frame, to the sample.
TEST(LibraryMusic, ReadingAheadChangesNothingThatIsHeard) {
  struct Step {
    std::function<void(Library&, Handle)> act;
    double seconds;
  };
  const Step steps[] = {
      {[](Library& l, Handle m) {
         l.ChannelSetFlags(m, kLoopFlag);
         l.ChannelPlay(m, true);
         l.ChannelSetPosition(m, 2);
       },
       1.5},
      {[](Library& l, Handle m) { l.ChannelSetPosition(m, 4 | (32u << 16)); }, 0.05},  // silence there
      {[](Library& l, Handle m) { l.ChannelSetPosition(m, 1); }, 0.3},
      {[](Library& l, Handle m) { l.ChannelPause(m); }, 0.1},
      {[](Library& l, Handle m) { l.ChannelPlay(m, false); }, 0.3},
      {[](Library& l, Handle m) { l.ChannelSetAttributes(m, kKeepFrequency, 40, kKeepPan); }, 0.2},
      {[](Library& l, Handle m) { l.ChannelSetFlags(m, 0); }, 1.5},  // plays to its end
      {[](Library& l, Handle m) { l.ChannelPlay(m, false); }, 0.3},  // ended: from the top
      {[](Library& l, Handle m) { l.ChannelStop(m); }, 0.1},
      {[](Library& l, Handle m) { l.ChannelPlay(m, false); }, 0.2},
      {[](Library& l, Handle m) { l.ChannelSetPosition(m, 3); }, 1.2},
      {[](Library& l, Handle m) { l.ChannelSetFlags(m, kLoopFlag); }, 0.5},  // 80 ms before its end
      {[](Library& l, Handle m) { l.ChannelPlay(m, true); }, 0.2},
  };
  TempDir dir;
  write_file(dir.path() / "music.mod", make_module(6));
  auto hear = [&](size_t frames_ahead) {
    Library lib{std::make_unique<NoOutput>(), frames_ahead};
    lib.Init(kDefaultDevice, kRate);
    const Handle m = lib.MusicLoad((dir.path() / "music.mod").string());
    std::vector<std::vector<float>> heard;
    for (const Step& step : steps) {
      step.act(lib, m);
      const auto frames = static_cast<size_t>(step.seconds * kRate);
      heard.push_back(pull_in_buffers(lib, frames, kDeviceBuffer));
    }
    return heard;
  };
  const auto read_ahead = hear(Library::kMusicReadAhead);
  const auto read_per_pull = hear(0);
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto differs = std::mismatch(read_ahead[i].begin(), read_ahead[i].end(), read_per_pull[i].begin()).first;
    EXPECT_TRUE(differs == read_ahead[i].end()) << "step " << i << ", frame " << (differs - read_ahead[i].begin()) / 2;
  }
  // And there was something to hear, and an end.
  EXPECT_GT(rms(read_per_pull[0], 0, read_per_pull[0].size() / 2), 0.05);
  EXPECT_LT(rms(read_per_pull[1], 400, read_per_pull[1].size() / 2), 1e-6);
  EXPECT_LT(rms(read_per_pull[6], 20000, read_per_pull[6].size() / 2), 1e-6);
  EXPECT_GT(rms(read_per_pull[7], 0, read_per_pull[7].size() / 2), 0.05);
  EXPECT_GT(rms(read_per_pull[11], 4000, read_per_pull[11].size() / 2), 0.05);
}

// The one place where reading ahead shows: the loop cleared after the end of the round has been
// read but before it is heard. The music ends there all the same, over libopenmpt's 100 ms.
TEST_F(LibraryTest, ALoopClearedAsTheEndIsReadAheadStillEndsTheMusicThere) {
  const Handle m = module();
  lib.ChannelSetFlags(m, kLoopFlag);
  lib.ChannelPlay(m, true);
  lib.ChannelSetPosition(m, 2);
  constexpr size_t kBeforeEnd = 700;
  pull(kTuneFrames - kBeforeEnd);
  lib.ChannelSetFlags(m, 0);
  const std::vector<float> mix = pull(kRate / 2);
  const size_t faded = kBeforeEnd + kRate / 10;
  EXPECT_GT(rms(mix, 0, kBeforeEnd), 0.1);
  EXPECT_GT(rms(mix, kBeforeEnd, kBeforeEnd + 400), 0.1);
  EXPECT_LT(rms(mix, faded - 400, faded), 0.02);
  EXPECT_LT(rms(mix, faded, mix.size() / 2), 1e-6);
  EXPECT_TRUE(lib.ChannelPlay(m, false));  // ended: from the top
  EXPECT_GT(level(render(0.2)), 0.05);
}

// The look at load finds every fault but one: packets that do not decode in whole, checksummed
// pages. The decode finds that one, whether the library's thread or a playback gets there first;
// it is told once, and the sound stays unplayable.
TEST_F(LibraryTest, ASoundFoundNotToDecodeIsToldOnceAndNeverPlays) {
  std::mutex told_mutex;
  std::vector<std::pair<std::string, std::string>> told;
  lib.set_fault_report([&](const std::string& path, const std::string& why) {
    std::lock_guard lock(told_mutex);
    told.emplace_back(path, why);
  });
  const std::string bad = file("bad.ogg", testing::with_undecodable_packets(encode_tone_ogg(440, 0.5)));
  const Handle s = lib.SampleLoad(bad, kMaxPlaybacks);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(lib.SampleGetChannel(s, false), 0u);
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::FileFormat));
  SampleInfo info;
  EXPECT_FALSE(lib.SampleGetInfo(s, info));
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::FileFormat));
  EXPECT_TRUE(lib.SampleFree(tone()));  // freed, perhaps before the library's thread comes to it
  lib.finish_decoding();
  EXPECT_EQ(lib.SampleGetChannel(s, false), 0u);
  std::lock_guard lock(told_mutex);
  EXPECT_THAT(told, ElementsAre(Pair(bad, "damaged")));
}

}  // namespace
}  // namespace quelt::audiolib
