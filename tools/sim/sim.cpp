/*
 * Turns a command line into one run of bot-played games and an exit status. run_sim() parses the
 * options, loads the tuning table, probes the chart path, plays the levels, draws the chart and
 * writes the rows. The checks come before the games, so that a mistake costs no waiting. Each
 * helper that can fail reports through an empty optional or a false return, and the run stops
 * there unless the rows already exist.
 */
#include "sim/sim.h"

#include <cstdio>
#include <thread>

#include "config/texts.h"
#include "config/transfer.h"
#include "platform/movie/frame_rate.h"
#include "sim/level_table.h"
#include "sim/plot.h"
#include "sim/report.h"
#include "sim/sim_options.h"
#include "sim/tuning_file.h"

namespace quelt::sim {

namespace {

constexpr int kBarWidth = 40;

// A total of zero draws a full bar at 100% instead of dividing by zero. With 9 of 18 games done,
// 40 * 9 / 18 gives 20 marks and 20 dots.
void progress_bar(std::ostream& err, int64_t done, int64_t total) {
  const int filled = total ? static_cast<int>(kBarWidth * done / total) : kBarWidth;
  char tail[64];
  std::snprintf(tail, sizeof tail, "] %3d%% %lld/%lld games", total ? static_cast<int>(100 * done / total) : 100,
                static_cast<long long>(done), static_cast<long long>(total));
  // The carriage return redraws the bar over itself. The newline comes only with the last game, so
  // that a later message starts on a line of its own.
  err << '\r' << '[' << std::string(static_cast<size_t>(filled), '#')
      << std::string(static_cast<size_t>(kBarWidth - filled), '.') << tail << (done == total ? "\n" : "") << std::flush;
}

// The table of the mode's text: the file given for it, or the built-in one. A file given for the
// other game is checked too, so that a typo never waits for the next run.
std::optional<config::TuningTable> tuning(const SimOptions& o, std::ostream& err) {
  std::optional<config::TuningTable> chosen;
  for (const bool adventure : {true, false}) {
    const std::string& file = adventure ? o.adventure_file : o.endless_file;
    const bool wanted = adventure == (o.mode == game::Mode::adventure);
    if (file.empty()) {
      if (!wanted) continue;
      // The table has to exist before parse_data fills it through the reference.
      chosen.emplace();
      config::parse_data(config::transfer_string(adventure ? config::adventure_text() : config::endless_text()),
                         *chosen);
      continue;
    }
    TuningFile t = read_tuning(file);
    // A bad file for either game ends the run, even when the wanted table is already in `chosen`.
    if (!t.table) {
      err << "quelt-sim: " << (adventure ? "--adventure: " : "--endless: ") << t.error << "; nothing is run\n";
      return std::nullopt;
    }
    if (wanted) chosen = std::move(t.table);
  }
  return chosen;
}

std::string title_of(const SimOptions& o) {
  std::string t = std::string(o.mode == game::Mode::adventure ? "Adventure" : "Endless") + " levels " +
                  std::to_string(o.first) + "-" + std::to_string(o.last) + ", " + std::to_string(o.games) +
                  " games each, seed " + std::to_string(o.seed) + ", ";
  return t + (o.bot.strategy == bot::Strategy::greedy ? "greedy bot"
                                                      : "human-paced bot, think " + o.bot.think.text() + " s");
}

}  // namespace

int run_sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed parsed = parse_options(args);
  if (!parsed.options) {
    err << "quelt-sim: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  const SimOptions& o = *parsed.options;
  if (o.help) {
    out << kUsage;
    return 0;
  }
  const std::optional<config::TuningTable> table = tuning(o, err);
  if (!table) return 1;
  std::string error;
  if (!o.plot_file.empty() && !can_write(o.plot_file, error)) {
    err << "quelt-sim: " << error << '\n';
    return 1;
  }

  RunSetup setup;
  setup.mode = o.mode;
  setup.first = o.first;
  setup.last = o.last;
  setup.games = o.games;
  setup.seed = o.seed;
  setup.bot = o.bot;
  // hardware_concurrency() may return 0 when the count is unknown; max() then leaves one thread.
  setup.threads = o.threads > 0 ? o.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // The cast drops a fraction of a frame.
  setup.limit_frames = static_cast<int64_t>(o.limit_seconds * movie::kFramesPerSecond);
  const std::vector<LevelRow> rows =
      run_levels(setup, *table, [&err](int64_t done, int64_t total) { progress_bar(err, done, total); });

  // A chart that fails at the end costs the run's rows nothing.
  const bool plotted = o.plot_file.empty() || write_plot(rows, o.mode, title_of(o), o.plot_file, error);
  if (!plotted) err << "quelt-sim: " << error << '\n';
  write_rows(rows, o, out);
  return plotted ? 0 : 1;
}

}  // namespace quelt::sim
