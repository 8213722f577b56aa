// The whole game in quelt-headless's virtual time — host, timers, channel, store, sound bank on
// the null device, the movie — on screens nobody touches: how many frames a second it runs. A
// still frame should cost next to nothing: no picture drawn, nothing formatted. And the board
// under a player's shots, drawn as the window draws it.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host/script.h"
#include "platform/registry/scratch_folder.h"
#include "render/scene_renderer.h"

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

// A new adventure at its first level's Gun phase, past the lesson and the start panel.
const std::string kToBoard = kToMenu +
                             "press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\n"
                             "press \"Новая игра\"\nframes 3\npress \"Играть\"\nframes 3\n"
                             "press \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 60\n";

// The adventure's board while the player shoots, played and drawn frame by frame as the window
// draws it at 1920 x 1080 (only what changed, onto the pixels of the frame before): a shot, a
// group of three bursting with a bomb beside it going off, the cascade after, its sparks and
// flashes, and the gun turning back. Reports the time a frame takes, the game's and the drawing
// together, and what the renderer keeps.
void BM_ShotsDrawn(benchmark::State& state) {
  registry::ScratchFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::ostream nowhere(nullptr);
  host::HeadlessSession game({}, nowhere);
  for (const auto& d : host::parse_script(kToBoard)) game.run(d);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto drawer = std::make_unique<render::SceneRenderer>(renderer);
  drawer->draw(game.scene());
  // Each round starts the level afresh, untimed, so the bar never fills and every round plays alike.
  const std::vector<host::Directive> afresh = host::parse_script("level \"1 96\"\nframes 40\n");
  std::string shot =
      "board \"1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 22 2 3 4 5 6 / 3 4 5 6 7 8 gun=2 next=3\"\n"
      "mouse 100 260\n";
  for (int k = 0; k < 12; ++k) shot += "frames 1\n";
  shot += "down\nframes 1\nup\n";
  for (int k = 0; k < 80; ++k)
    shot += k % 8 == 0 ? "mouse " + std::to_string(100 + k) + " 260\nframes 1\n" : "frames 1\n";
  const std::vector<host::Directive> play = host::parse_script(shot);
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const host::Directive& d : afresh) game.run(d);
    drawer->draw(game.scene(), false);
    state.ResumeTiming();
    for (const host::Directive& d : play) {
      game.run(d);
      if (d.name != "frames") continue;
      drawer->draw(game.scene(), false);
      SDL_RenderFlush(renderer);
      ++frames;
    }
  }
  // Milliseconds a frame: at 25 frames a second, a quarter of it is the share of a core in percent.
  state.counters["frame_ms"] =
      benchmark::Counter(static_cast<double>(frames) / 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["texture_MB"] = static_cast<double>(drawer->texture_bytes()) / (1 << 20);
  drawer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  game.finish();
}
BENCHMARK(BM_ShotsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
