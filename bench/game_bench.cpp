// The rules model without a screen: the pieces a turn is made of, a whole turn, and a level played
// by a scripted hand, as a bot or a soak would run it.
#include <benchmark/benchmark.h>

#include "game/rules/generate.h"
#include "game/rules/group_search.h"
#include "game/rules/level_play.h"
#include "game/rules/move_scan.h"
#include "game/rules/shot.h"
#include "platform/movie/random.h"

namespace {

using namespace quelt;
using game::Aim;
using game::Side;

game::Board fresh_board(uint64_t seed) {
  movie::SeededRandom random(seed);
  game::Board b;
  game::generate(b, random, 2, 1);
  return b;
}

void BM_GroupSearch(benchmark::State& state) {
  game::Board b = fresh_board(1);
  game::GroupSearch search;
  for (auto _ : state) benchmark::DoNotOptimize(search.check_balls(b));
}
BENCHMARK(BM_GroupSearch);

void BM_TrialPush(benchmark::State& state) {
  game::Board b = fresh_board(2);
  game::GroupSearch search;
  int e = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::trial_push(b, search, game::scan_entry(e, 6), 3));
    e = (e + 1) % game::kEntries;
  }
}
BENCHMARK(BM_TrialPush);

void BM_MoveScan(benchmark::State& state) {
  game::Board b = fresh_board(3);
  game::GroupSearch search;
  game::MoveScan scan;
  std::optional<game::Aim> found;
  for (auto _ : state) {
    scan.start();
    while (scan.frame(b, search, 4, found) == game::MoveScan::Step::running) {
    }
    benchmark::DoNotOptimize(scan.check_status());
  }
}
BENCHMARK(BM_MoveScan);

// A plain 3 from the left into row 2 of the first pattern matches; the turn runs from that
// release to the next Gun phase (push, fall, refill, clearing waves, the next bug).
void BM_WholeTurn(benchmark::State& state) {
  movie::SeededRandom random(4);
  game::LevelPlay play(random);
  std::vector<int> cells(36);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) cells[j * 6 + i] = game::matrix[0][i][j];
  game::LevelParams params;
  params.next_lev = 1e12;  // the bar never fills, so every turn ends in a Gun phase
  play.start_level(params);
  game::PlayInput in;
  in.u = -100;
  in.v = 120;
  int64_t frames = 0;
  for (auto _ : state) {
    play.set_layout({cells, {}, 3, 3});
    play.place_gun(in.u, in.v);
    in.released = true;
    play.tick(in);
    in.released = false;
    do {
      play.tick(in);
      ++frames;
    } while (play.phase() != game::Phase::gun && play.phase() != game::Phase::lost);
  }
  state.counters["frames/turn"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_WholeTurn);

// The model alone playing endless levels: the hand aims at each entry in turn, holds it a few
// frames and lets go; a won level starts the next one.
void BM_PlayLevel(benchmark::State& state) {
  movie::SeededRandom random(5);
  game::LevelPlay play(random);
  game::LevelParams params;
  params.mode = game::Mode::endless;
  params.time = 0;
  params.web = 0.2;
  params.base_web = 0.05;
  params.bomb_factor = 2;
  params.prob = std::vector<double>{0.1, 0.05, 0.05, 0.05};
  play.start_game();
  play.start_level(params);
  game::PlayInput in;
  int entry = 0, held = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (play.phase() == game::Phase::won) play.start_level(params);
    if (in.released) entry = (entry + 7) % game::kEntries;  // the next line, after the release
    in.released = false;
    if (play.phase() == game::Phase::gun && play.ready_to_shoot() && ++held == 4) {
      in.released = true;
      held = 0;
    }
    const Aim a = game::scan_entry(entry, 6);
    const double k = 60.0 * a.line;
    in.u = a.side == Side::left ? -100 : a.side == Side::right ? 400 : k;
    in.v = a.side == Side::top ? -100 : a.side == Side::bottom ? 400 : k;
    play.tick(in);
    ++frames;
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["score"] = benchmark::Counter(play.score());
}
BENCHMARK(BM_PlayLevel);

}  // namespace

BENCHMARK_MAIN();
