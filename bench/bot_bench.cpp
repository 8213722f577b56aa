// The bot on the rules model: its choice of a shot, and whole levels played by it, in frames a
// second of one core (the simulator's budget is a million).
#include <benchmark/benchmark.h>

#include "bot/level_run.h"
#include "bot/shot_choice.h"
#include "config/texts.h"
#include "config/transfer.h"
#include "game/rules/generate.h"
#include "game/rules/levels.h"

namespace {

using namespace quelt;

config::TuningTable shipped_adventure() {
  config::TuningTable t;
  config::parse_data(config::transfer_string(config::adventure_text()), t);
  return t;
}

void BM_ChooseShot(benchmark::State& state) {
  movie::SeededRandom random(1);
  game::Board b;
  game::generate(b, random, 2, 0);
  bot::ShotChooser chooser(2);
  const int current = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(chooser.choose(b, current, 4, false));
}
BENCHMARK(BM_ChooseShot)->Arg(3)->Arg(13);  // a plain bug and a strong one, each with a swap

// Levels 1 to 64 of the adventure in turn, a game each, as the simulator plays them, each given
// up after fifteen minutes of play.
void BM_GreedyLevels(benchmark::State& state) {
  constexpr int64_t kGiveUpFrames = int64_t{25} * 60 * 15;
  const config::TuningTable t = shipped_adventure();
  const bot::BotConfig config{static_cast<bot::Strategy>(state.range(0)), {1.5, 0.8}};
  int64_t frames = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    const int level = 1 + static_cast<int>(seed % 64);
    frames +=
        bot::play_level(game::adventure_params(t, level, level == 1, 96, 0, 0), config, ++seed, kGiveUpFrames).frames;
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyLevels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
