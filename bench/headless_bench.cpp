// The whole game in quelt-headless's virtual time — host, timers, channel, store, sound bank on
// the null device, the movie — on screens nobody touches: how many frames a second it runs. A
// still frame should cost next to nothing: no picture drawn, nothing formatted.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "host/headless.h"
#include "host/script.h"
#include "platform/registry/scratch_folder.h"

namespace {

using namespace quelt;

// A stored player, then the main menu.
const std::string kToMenu = "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\nframes 184\n";
// A new logic game at level 1, past its lesson.
const std::string kToLogicGame = kToMenu +
                                 "press \"Играть\"\nframes 1\npress \"Логика\"\nframes 2\n"
                                 "press \"Новая игра\"\nframes 2\npress \"Пропустить урок\"\nframes 20\n";

void BM_StillFrames(benchmark::State& state, const std::string& setup) {
  registry::ScratchFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::ostream nowhere(nullptr);  // what crosses the seam is not printed
  host::HeadlessSession game({}, nowhere);
  for (const auto& d : host::parse_script(setup)) game.run(d);
  constexpr int kFrames = 1000;
  const host::Directive frames = host::parse_script("frames " + std::to_string(kFrames)).front();
  for (auto _ : state) game.run(frames);
  state.SetItemsProcessed(state.iterations() * kFrames);  // items per second: frames per second
  game.finish();
}

// A new adventure at its first level, past its lesson and start panel.
const std::string kToAdventure = kToMenu +
                                 "press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\n"
                                 "press \"Новая игра\"\nframes 3\npress \"Играть\"\nframes 3\n"
                                 "press \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 60\n";

BENCHMARK_CAPTURE(BM_StillFrames, menu, kToMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StillFrames, logic_game, kToLogicGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StillFrames, adventure_paused, kToAdventure + "press \"Меню\"\nframes 2\n")
    ->Unit(benchmark::kMicrosecond);
// The bar runs out with nobody playing, and the game-over panel stays.
BENCHMARK_CAPTURE(BM_StillFrames, adventure_lost, kToAdventure + "frames 20000\n")->Unit(benchmark::kMicrosecond);

// A whole adventure left to run: the level plays its bar out, then the game-over panel stands.
void BM_LongAdventure(benchmark::State& state) {
  registry::ScratchFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::ostream nowhere(nullptr);
  const auto setup = host::parse_script(kToAdventure);
  const host::Directive frames = host::parse_script("frames 100000").front();
  for (auto _ : state) {
    state.PauseTiming();
    host::HeadlessSession game({}, nowhere);
    for (const auto& d : setup) game.run(d);
    state.ResumeTiming();
    game.run(frames);
    state.PauseTiming();
    game.finish();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_LongAdventure)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
