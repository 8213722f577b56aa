/*
 * Plays a range of levels many times on worker threads and boils each level's games down to one
 * row. run_levels first fixes the rules of each level, then the workers draw game numbers from a
 * shared counter and store each outcome in the slot of its number, while the calling thread waits
 * and reports progress. Once the workers are joined, the slots are cut into one stretch per level
 * for summarise. Slot and seed follow from the game's number, so thread timing cannot change the
 * rows.
 */
#include "sim/level_table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/rules/levels.h"
#include "platform/movie/frame_rate.h"

namespace quelt::sim {

namespace {
constexpr double kFps = movie::kFramesPerSecond;

// The nearest-rank percentile of sorted values.
double percentile(const std::vector<double>& sorted, double p) {
  // The rank counts from 1: five values at p 0.5 give 2.5, rounded up to 3, the middle one. The
  // list must not be empty, as clamp needs its upper bound to be at least 1.
  const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

uint64_t game_seed(const RunSetup& s, int level, int game) {
  // Even streams are the adventure's and odd ones the endless game's: level 3 gives 6 or 7, so the
  // modes do not share a stream.
  const uint64_t stream = 2 * static_cast<uint64_t>(level) + (s.mode == game::Mode::endless ? 1 : 0);
  return bot::mix_seed(bot::mix_seed(s.seed, stream), static_cast<uint64_t>(game));
}
}  // namespace

game::LevelParams level_start(const config::TuningTable& table, game::Mode mode, int level) {
  if (mode == game::Mode::adventure) return game::adventure_params(table, level, level == 1, 96, 0, 0);
  const double next_lev = level == 1 ? game::kFirstNextLev : game::next_lev_after(level - 1);
  return game::endless_params(table, level, next_lev, level == 1, 0);
}

LevelRow summarise(int level, game::Mode mode, const game::LevelParams& params,
                   const std::vector<bot::LevelOutcome>& games) {
  LevelRow row;
  row.level = level;
  row.label = game::lev_txt(mode, level);
  row.games = static_cast<int>(games.size());
  std::vector<double> won_s;
  double left = 0;
  for (const bot::LevelOutcome& g : games) {
    row.shots += g.shots;
    row.hints += g.hints;
    row.webs += g.webs;
    row.bombs += g.bombs;
    row.combos += g.combos;
    for (size_t k = 0; k < row.specials.size(); ++k) row.specials[k] += g.specials[k];
    if (!g.won) continue;
    ++row.wins;
    won_s.push_back(static_cast<double>(g.frames) / kFps);
    left += g.bar_at_last_shot;
  }
  // With no games the sums are divided by 1 and stay 0 instead of becoming NaN.
  const double n = std::max(1, row.games);
  for (double* v : {&row.shots, &row.hints, &row.webs, &row.bombs, &row.combos}) *v /= n;
  for (double& v : row.specials) v /= n;
  if (!won_s.empty()) {
    std::sort(won_s.begin(), won_s.end());
    row.median_s = percentile(won_s, 0.5);
    row.p90_s = percentile(won_s, 0.9);
    // The mean bar of the won games over its drain a second: 60 left, at 0.1 a frame and, say, 30
    // frames a second, is 20 s. A tick of 0 has no such time.
    if (mode == game::Mode::adventure && params.tick > 0) row.left_s = left / row.wins / (params.tick * kFps);
  }
  return row;
}

std::vector<LevelRow> run_levels(const RunSetup& setup, const config::TuningTable& table,
                                 const std::function<void(int64_t, int64_t)>& progress) {
  const int levels = setup.last - setup.first + 1;
  std::vector<game::LevelParams> params;
  for (int l = setup.first; l <= setup.last; ++l) params.push_back(level_start(table, setup.mode, l));
  const int64_t total = static_cast<int64_t>(levels) * setup.games;
  // Full size from the start, so workers write separate elements without a lock and nothing is
  // reallocated under them.
  std::vector<bot::LevelOutcome> outcomes(static_cast<size_t>(total));

  std::atomic<int64_t> next{0}, done{0};
  std::mutex m;
  std::condition_variable finished;
  const auto work = [&] {
    for (int64_t k; (k = next.fetch_add(1)) < total;) {
      // With 3 games a level, k = 7 is game 1 of the level at index 2.
      const int li = static_cast<int>(k / setup.games), g = static_cast<int>(k % setup.games);
      outcomes[static_cast<size_t>(k)] = bot::play_level(params[static_cast<size_t>(li)], setup.bot,
                                                         game_seed(setup, setup.first + li, g), setup.limit_frames);
      if (done.fetch_add(1) + 1 == total) {
        // The waiter holds the mutex while it tests the count, so this notice cannot slip in
        // between its test and its sleep.
        const std::lock_guard lock(m);
        finished.notify_all();
      }
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < std::max(1, setup.threads); ++t) workers.emplace_back(work);
  {
    std::unique_lock lock(m);
    // Each 200 ms timeout returns false and runs the body; the last game, or a total of 0, ends
    // the loop.
    while (!finished.wait_for(lock, std::chrono::milliseconds(200), [&] { return done.load() == total; }))
      if (progress) progress(done.load(), total);
  }
  for (std::thread& w : workers) w.join();
  if (progress) progress(total, total);

  std::vector<LevelRow> rows;
  for (int li = 0; li < levels; ++li) {
    const auto from = outcomes.begin() + static_cast<std::ptrdiff_t>(li) * setup.games;
    rows.push_back(summarise(setup.first + li, setup.mode, params[static_cast<size_t>(li)],
                             std::vector<bot::LevelOutcome>(from, from + setup.games)));
  }
  return rows;
}

}  // namespace quelt::sim
