/*
 * Runs the library against SDL audio drivers that need no sound card, or against a name SDL does
 * not know. SDL reads the driver from the environment when its audio subsystem starts, so each
 * test sets the variable before Init.
 */
#include "platform/audiolib/sdl_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audiolib/library.h"
#include "platform/audiolib/test_fixtures.h"

namespace quelt::audiolib {
namespace {

using namespace std::chrono_literals;
using testing::encode_tone_ogg;
using testing::TempDir;
using testing::write_file;

// Returns the sample, not the channel, so a test can ask for further channels of it. No step is
// checked here: when nothing loads, the failed handle is simply passed on.
Handle play_looped_tone(Library& lib, const TempDir& dir) {
  write_file(dir.path() / "tone.ogg", encode_tone_ogg(440, 0.25));
  const Handle s = lib.SampleLoad((dir.path() / "tone.ogg").string(), kMaxPlaybacks);
  const Handle ch = lib.SampleGetChannel(s, false);
  // The tone lasts 0.25 s and the first test listens for 0.3 s, so without the loop it would run
  // out.
  lib.ChannelSetFlags(ch, kLoopFlag);
  lib.ChannelPlay(ch, false);
  return s;
}

TEST(SdlOutput, TheDeviceCarriesTheMix) {
  TempDir dir;
  const auto raw = dir.path() / "out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  {
    // The inner scope destroys the library before the file is read back.
    Library lib{std::make_unique<SdlOutput>()};
    ASSERT_TRUE(lib.Init(kDefaultDevice, 22050));
    play_looped_tone(lib, dir);
    std::this_thread::sleep_for(300ms);
  }
  std::ifstream in(raw, std::ios::binary);
  std::vector<int16_t> pcm;
  for (int16_t v; in.read(reinterpret_cast<char*>(&v), sizeof v);) pcm.push_back(v);
  ASSERT_GT(pcm.size(), 2u * 2205);  // at least a tenth of a second of stereo
  int peak = 0;
  for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // encode_tone_ogg makes the tone at amplitude 0.5, so the peak should be near 16384; the margin
  // of about 2621 leaves room for lossy coding and resampling.
  EXPECT_NEAR(peak, 0.5 * 32767, 0.08 * 32767);  // the tone, at the level it was made
}

TEST(SdlOutput, NoDeviceMeansInitFailsAndNothingLoads) {
  TempDir dir;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Library lib{std::make_unique<SdlOutput>()};
  EXPECT_FALSE(lib.Init(kDefaultDevice, 22050));
  EXPECT_EQ(lib.ErrorGetCode(), static_cast<int>(Error::Device));
  EXPECT_EQ(play_looped_tone(lib, dir), 0u);
}

TEST(SdlOutput, ADeviceThatGoesAwayLeavesTheLibraryWorking) {
  TempDir dir;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Library lib{std::make_unique<SdlOutput>()};
  ASSERT_TRUE(lib.Init(kDefaultDevice, 22050));
  const Handle s = play_looped_tone(lib, dir);
  std::this_thread::sleep_for(50ms);
  // SDL counts its users of the subsystem, and this gives back the one SdlOutput took in open.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the output is torn down under the library's feet
  const Handle ch = lib.SampleGetChannel(s, false);
  EXPECT_TRUE(lib.ChannelPlay(ch, true));
  // The looped tone does not end by itself, so its channel is counted beside the new one.
  EXPECT_EQ(lib.SampleGetChannels(s).size(), 2u);
  EXPECT_TRUE(lib.SampleFree(s));
}

}  // namespace
}  // namespace quelt::audiolib
