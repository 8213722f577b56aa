// A full game screen: a level picture, 36 turned bugs with a few webs, the gun, the score texts
// and the pause button, drawn by the software renderer at 800 x 600 and at 1920 x 1080; the
// intro, frame by frame; and the adventure's own board as the game shows it while the gun sweeps
// round it and while its pause menu shows, with the budget of a full-screen window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host/script.h"
#include "platform/registry/scratch_folder.h"
#include "render/scene_renderer.h"
#include "render/window_presenter.h"
#include "shell/intro.h"

namespace {

using namespace quelt;

movie::Scene game_screen(int frame) {
  movie::Scene s;
  s.add(movie::Sprite{"background", 3, 0, {0, 0, 800, 600}});
  for (int i = 0; i < 36; ++i) {
    const int column = i % 6, row = i / 6;
    const double x = 220 + column * 60, y = 120 + row * 60;
    const int code = i % 9 == 4 ? 20 : 1 + (i * 7) % 8 + (i % 5 == 0 ? 10 : 0);
    s.add(movie::Sprite{"bug", code, i % 11 == 0, {x, y, 60, 60}, 15.0 + i * 9 + frame, 1});
    if (i % 8 == 3) s.add(movie::Sprite{"web", 0, 1 + i % 3, {x, y, 60, 60}});
  }
  s.add(movie::Sprite{"gun", 5, 0, {380, 36, 72, 72}, 180});
  s.add(movie::Sprite{"bug", 5, 0, {386, 42, 60, 60}, 180});
  s.add(movie::Text{"Очки: 12 450", {20, 20, 180, 30}, 22, {255, 255, 255, 255}, movie::Align::left, true});
  s.add(movie::Text{"Уровень 3-4", {620, 20, 160, 30}, 22, {255, 246, 220, 255}, movie::Align::right, true});
  s.add(movie::Text{"Соберите три жука одного цвета в ряд, чтобы они улетели.",
                    {20, 540, 300, 50},
                    14,
                    {255, 255, 255, 255},
                    movie::Align::left,
                    false,
                    true});
  movie::Widget pause;
  pause.label = "ПАУЗА";
  pause.box = {660, 540, 120, 40};
  s.add(pause);
  return s;
}

void BM_GameScreen(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto scene_renderer = std::make_unique<render::SceneRenderer>(renderer);
  const movie::Scene scene = game_screen(0);
  scene_renderer->draw(scene);  // the first frame draws every picture once
  for (auto _ : state) {
    scene_renderer->draw(scene);
    // SDL may hold draw calls back in a batch; the flush makes the software renderer carry them
    // out inside the timed iteration.
    SDL_RenderFlush(renderer);
  }
  state.counters["textures"] = static_cast<double>(scene_renderer->textures_cached());
  state.counters["texture_MB"] = static_cast<double>(scene_renderer->texture_bytes()) / (1 << 20);
  // The SDL renderer owns its textures and frees them when destroyed, so the cache that holds them
  // has to go first, and the surface drawn into goes last.
  scene_renderer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameScreen)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Six bugs of a cleared group shrinking away over 15 frames, again and again.
void BM_ClearingGroup(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto scene_renderer = std::make_unique<render::SceneRenderer>(renderer);
  int frame = 0;
  for (auto _ : state) {
    movie::Scene scene = game_screen(0);
    // The side runs from 60 down to 4, never reaching zero, then starts over. At frame 5, t is 1/3
    // and the side 40, so the first bug's x is 220 + 30 - 20 = 230 and its centre stays at 250.
    const double t = (frame++ % 15) / 15.0, size = 60 * (1 - t);
    for (int i = 0; i < 6; ++i)
      scene.add(movie::Sprite{"bug", 3, 1, {220 + i * 60 + 30 - size / 2, 420 + 30 - size / 2, size, size}, 0, 1 - t});
    scene_renderer->draw(scene);
    SDL_RenderFlush(renderer);
  }
  scene_renderer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_ClearingGroup)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The gun turning over a still board, frame after frame: drawn whole, or only where it changed
// (the window's software renderer keeps its pixels). Reports the share of the output drawn.
void BM_GunTurning(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool only_changes = state.range(2) != 0;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto scene_renderer = std::make_unique<render::SceneRenderer>(renderer);
  const movie::Scene board = game_screen(0);
  const auto turned = [&](int frame) {
    movie::Scene s = board;
    for (auto& item : s.items)
      if (auto* gun = std::get_if<movie::Sprite>(&item); gun && gun->art == "gun")
        gun->rotation = 180 + 3 * (frame % 40);
    return s;
  };
  scene_renderer->draw(turned(0));
  int frame = 0;
  double drawn = 0;
  for (auto _ : state) {
    for (const SDL_Rect& r : scene_renderer->draw(turned(++frame), !only_changes)) drawn += double(r.w) * r.h;
    SDL_RenderFlush(renderer);
  }
  state.counters["drawn_share"] = drawn / (double(w) * h * static_cast<double>(state.iterations()));
  scene_renderer.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_GunTurning)
    ->Args({800, 600, 0})
    ->Args({800, 600, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->ArgNames({"w", "h", "only_changes"})
    ->Unit(benchmark::kMillisecond);

// The first frame of a screen: every picture is drawn with cairo.
void BM_FirstFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const movie::Scene scene = game_screen(0);
  for (auto _ : state) {
    // Made inside the loop so that each pass starts with no cached pictures; its destruction is
    // timed too.
    render::SceneRenderer scene_renderer(renderer);
    scene_renderer.draw(scene);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_FirstFrame)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The whole intro as the window draws it, from its first frame with no picture made yet to its
// last: only what changed, onto pixels kept from the frame before.
void BM_IntroFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  // As the window has it: smooth scaling, and a screen without alpha.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  double drawn = 0, most_bytes = 0, made = 0;
  movie::SeededRandom random(1);
  movie::MovieRuntime rt(movie::MovieControl::kDefaultVersion, random);
  for (auto _ : state) {
    render::SceneRenderer scene_renderer(renderer, render::window_cache_bytes(w, h));
    for (int frame = shell::kIntroFirstFrame; frame <= shell::kIntroLastFrame; ++frame) {
      rt.scene().clear();
      shell::draw_intro(rt, frame);
      for (const SDL_Rect& r : scene_renderer.draw(rt.scene(), frame == shell::kIntroFirstFrame))
        drawn += double(r.w) * r.h;
      SDL_RenderFlush(renderer);
      most_bytes = std::max(most_bytes, static_cast<double>(scene_renderer.texture_bytes()));
    }
    made += static_cast<double>(scene_renderer.textures_made());
  }
  constexpr int kFrames = shell::kIntroLastFrame - shell::kIntroFirstFrame + 1;
  const double frames = double(kFrames) * static_cast<double>(state.iterations());
  state.counters["frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["drawn_share"] = drawn / (double(w) * h * frames);
  state.counters["texture_MB"] = most_bytes / (1 << 20);
  state.counters["drawings"] = made / static_cast<double>(state.iterations());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}
BENCHMARK(BM_IntroFrame)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The pictures the game gives its window while `script` plays, once `before` has led it there.
std::vector<movie::Scene> pictures_shown(const std::string& before, const std::string& script) {
  registry::ScratchFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::vector<movie::Scene> shown;
  host::HeadlessOptions options;
  bool recording = false;
  options.on_picture = [&](const movie::Scene& picture) {
    if (recording) shown.push_back(picture);
  };
  std::ostream nowhere(nullptr);
  host::HeadlessSession game(options, nowhere);
  const auto play = [&](const std::string& directives) {
    for (const auto& d : host::parse_script(directives)) game.run(d);
  };
  play(before);
  recording = true;
  play(script);
  game.finish();
  return shown;
}

// From the start to the adventure's first level, its lesson skipped.
constexpr const char* kToFirstLevel =
    "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\nframes 184\n"
    "press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\npress \"Новая игра\"\nframes 3\n"
    "press \"Играть\"\nframes 3\npress \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 60\n";

// The pictures the adventure's first level shows while the pointer sweeps the gun round the
// board, side by side and across, as the game gives them to its window.
std::vector<movie::Scene> gun_sweep() {
  std::string sweep;
  // Round the track and across it, a stop of a few frames at each place, as a hand moves.
  for (int round = 0; round < 3; ++round)
    for (const char* at : {"100 140", "100 440", "250 570", "550 570", "700 440", "700 140", "550 0", "250 0",
                           "700 290", "100 290", "400 570", "400 0"})
      sweep += std::string("mouse ") + at + "\nframes 6\n";
  return pictures_shown(kToFirstLevel, sweep);
}

// Each iteration is the sweep drawn by a window's renderer that has just shown the board once.
void BM_AdventureGunSweep(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  static const std::vector<movie::Scene> sweep = gun_sweep();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  double made = 0, drawn = 0, most_bytes = 0, most_frame_bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    render::SceneRenderer scene_renderer(renderer, render::window_cache_bytes(w, h));
    scene_renderer.draw(sweep.front());
    const size_t before = scene_renderer.textures_made();
    state.ResumeTiming();
    for (const movie::Scene& picture : sweep) {
      for (const SDL_Rect& r : scene_renderer.draw(picture, false)) drawn += double(r.w) * r.h;
      SDL_RenderFlush(renderer);
      most_bytes = std::max(most_bytes, static_cast<double>(scene_renderer.texture_bytes()));
      most_frame_bytes = std::max(most_frame_bytes, static_cast<double>(scene_renderer.frame_bytes()));
    }
    made += static_cast<double>(scene_renderer.textures_made() - before);
  }
  const double frames = static_cast<double>(sweep.size()) * static_cast<double>(state.iterations());
  state.counters["frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["drawings_per_frame"] = made / frames;
  state.counters["drawn_share"] = drawn / (double(w) * h * frames);
  state.counters["held_MB"] = most_bytes / (1 << 20);
  state.counters["frame_MB"] = most_frame_bytes / (1 << 20);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_AdventureGunSweep)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The pause menu opened over the first level and its pointer going down its buttons: what the
// window's renderer holds for it. The darkening over the board is a fill, not a picture.
void BM_PausedBoard(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  static const std::vector<movie::Scene> paused = pictures_shown(
      kToFirstLevel,
      "press \"Меню\"\nframes 4\nmouse 400 182\nframes 4\nmouse 400 242\nframes 4\nmouse 400 302\nframes 4\n");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  double most_bytes = 0, most_frame_bytes = 0;
  for (auto _ : state) {
    render::SceneRenderer scene_renderer(renderer, render::window_cache_bytes(w, h));
    for (const movie::Scene& picture : paused) {
      scene_renderer.draw(picture, false);
      SDL_RenderFlush(renderer);
      most_bytes = std::max(most_bytes, static_cast<double>(scene_renderer.texture_bytes()));
      most_frame_bytes = std::max(most_frame_bytes, static_cast<double>(scene_renderer.frame_bytes()));
    }
  }
  state.counters["held_MB"] = most_bytes / (1 << 20);
  state.counters["frame_MB"] = most_frame_bytes / (1 << 20);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PausedBoard)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
