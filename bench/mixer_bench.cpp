// One second of the mix: the music and 32 sounding effects, pulled in the device's buffers.
// Uses the game's own sounds when they sit beside the benchmark (the build's data folder),
// else small ones made here.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/audiolib/library.h"
#include "platform/audiolib/test_fixtures.h"

namespace {

using namespace quelt::audiolib;
namespace fs = std::filesystem;

constexpr int kRate = 22050;
constexpr size_t kBufferFrames = 512;
constexpr int kEffects = 32;

fs::path data_folder() {
  char* base = SDL_GetBasePath();
  fs::path p = base ? base : "";
  SDL_free(base);
  return p;
}

void BM_MixOneSecond(benchmark::State& state) {
  Library lib{std::make_unique<NoOutput>()};
  lib.Init(kDefaultDevice, kRate);
  const fs::path data = data_folder();
  testing::TempDir scratch;

  Handle music = lib.MusicLoad((data / "Music/Music.mo3").string());
  if (music == 0) {
    testing::write_file(scratch.path() / "music.mod", testing::make_module(6));
    music = lib.MusicLoad((scratch.path() / "music.mod").string());
  }
  std::vector<Handle> samples;
  if (fs::is_directory(data / "Sounds"))
    for (const auto& f : fs::directory_iterator(data / "Sounds"))
      if (Handle s = lib.SampleLoad(f.path().string(), kMaxPlaybacks)) samples.push_back(s);
  if (samples.empty()) {
    testing::write_file(scratch.path() / "tone.ogg", testing::encode_tone_ogg(440, 0.7));
    samples.push_back(lib.SampleLoad((scratch.path() / "tone.ogg").string(), kMaxPlaybacks));
  }
  state.SetLabel(samples.size() > 1 ? "the game's sounds" : "made-up sounds");

  lib.ChannelSetFlags(music, kLoopFlag);
  lib.ChannelPlay(music, true);
  for (int i = 0; i < kEffects; ++i) {
    const Handle ch = lib.SampleGetChannel(samples[static_cast<size_t>(i) % samples.size()], false);
    lib.ChannelSetAttributes(ch, kKeepFrequency, 20, kKeepPan);
    lib.ChannelSetFlags(ch, kLoopFlag);  // all 32 sound for the whole second
    lib.ChannelPlay(ch, false);
  }

  std::vector<int16_t> buffer(kBufferFrames * 2);
  for (auto _ : state) {
    for (size_t done = 0; done < kRate; done += kBufferFrames) lib.render_s16(buffer.data(), kBufferFrames);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
