// One second of the mix: the music and 32 sounding effects, pulled in the device's buffers; and
// one device buffer of the music alone, pulled after a sleep as on a still screen. Uses the
// game's own sounds when they sit beside the benchmark (the build's data folder), else small ones
// made here.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <thread>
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

Handle load_music(Library& lib, const testing::TempDir& scratch) {
  const Handle music = lib.MusicLoad((data_folder() / "Music/Music.mo3").string());
  if (music != 0) return music;
  testing::write_file(scratch.path() / "music.mod", testing::make_module(6));
  return lib.MusicLoad((scratch.path() / "music.mod").string());
}

void BM_MixOneSecond(benchmark::State& state) {
  Library lib{std::make_unique<NoOutput>()};
  lib.Init(kDefaultDevice, kRate);
  const fs::path data = data_folder();
  testing::TempDir scratch;

  const Handle music = load_music(lib, scratch);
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

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The output's thread on a still screen: it sleeps a device buffer's time, wakes with cold caches
// and mixes the looping music alone. Timed is the CPU of the mixing only; the argument is the
// library's read-ahead (0: the module read for every buffer). "core%" is the share of one core at
// the device's pace.
void BM_StillScreenBuffer(benchmark::State& state) {
  Library lib{std::make_unique<NoOutput>(), static_cast<size_t>(state.range(0))};
  lib.Init(kDefaultDevice, kRate);
  testing::TempDir scratch;
  const Handle music = load_music(lib, scratch);
  lib.ChannelSetFlags(music, kLoopFlag);
  lib.ChannelPlay(music, true);
  const auto buffer_time = std::chrono::microseconds(1'000'000 * kBufferFrames / kRate);
  std::vector<int16_t> buffer(kBufferFrames * 2);
  double spent = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(buffer_time);
    const double start = thread_cpu_seconds();
    lib.render_s16(buffer.data(), kBufferFrames);
    const double mixing = thread_cpu_seconds() - start;
    benchmark::DoNotOptimize(buffer.data());
    state.SetIterationTime(mixing);
    spent += mixing;
  }
  const double buffers_per_second = static_cast<double>(kRate) / kBufferFrames;
  state.counters["core%"] = 100 * buffers_per_second * spent / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StillScreenBuffer)
    ->Arg(0)
    ->Arg(Library::kMusicReadAhead / 2)
    ->Arg(Library::kMusicReadAhead)
    ->Iterations(430)  // ten seconds at the device's pace
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
