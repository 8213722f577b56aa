/*
 * Plays game after game with bots until a budget of frames is spent or a rule of the model breaks.
 * soak() parses the built-in tuning text once and numbers the games; play_game() takes one game
 * through its levels and adds to the shared report; broken_rule() looks at the model after each
 * tick. The frame count in the report runs across games and is what ends the run. The seeds come
 * from the run's seed and the game's number, so a fault can be met again by repeating the run.
 */
#include "sim/soak.h"

#include <memory>

#include "bot/bot.h"
#include "config/texts.h"
#include "config/transfer.h"
#include "game/rules/gun_track.h"
#include "game/rules/levels.h"
#include "sim/level_table.h"

namespace quelt::sim {

namespace {

// What must hold of the model after every frame; the first broken rule, or nothing.
std::string broken_rule(const game::LevelPlay& play, int score_before) {
  // Written as a negated comparison, so that a NaN would count as broken too. A bar below zero is
  // a fault only in the endless mode.
  if (!(play.time() <= game::kBarFull) || (play.params().mode == game::Mode::endless && play.time() < 0))
    return "the bar is outside 0 to 192";
  if (play.score() < score_before) return "the score went down";
  const game::Board& b = play.board();
  for (int i = 0; i < b.size(); ++i)
    for (int j = 0; j < b.size(); ++j) {
      const int c = b.at(i, j).code;
      if (c < 0 || c > 38 || c == 29 || c == 30) return "a cell holds code " + std::to_string(c);
    }
  if (play.gun_pos() < 1 || play.gun_pos() > game::kTrackPositions) return "the gun left its track";
  return {};
}

// An endless game has no end of its own: it gives way to the next after this many levels.
constexpr int kEndlessLevels = 120;

struct Run {
  game::Mode mode;
  config::TuningTable table;
  uint64_t seed;
  int64_t frames;
};

// One game, until it is lost or won or the run's frames are up; the bots take turns game by game.
void play_game(const Run& run, uint64_t game_no, SoakReport& report) {
  const game::Mode mode = run.mode;
  const config::TuningTable& table = run.table;
  // One seed for the game and another for the bot, so that the number of draws one makes does not
  // shift the other's.
  const uint64_t game_seed = bot::mix_seed(run.seed, game_no);
  movie::SeededRandom random(bot::mix_seed(game_seed, 0));
  game::LevelPlay play(random);
  const bot::BotConfig config =
      game_no % 2 == 0 ? bot::BotConfig{bot::Strategy::greedy, {}} : bot::BotConfig{bot::Strategy::human, {2.0, 1.5}};
  bot::Bot player(config, bot::mix_seed(game_seed, 1));
  play.start_game();
  play.place_gun(150, -100);
  int level = 1;
  play.start_level(level_start(table, mode, 1));
  // When the budget runs out in mid-game, the game counts as neither won nor lost.
  while (report.frames < run.frames) {
    const int score = play.score();
    play.tick(player.input(bot::sight_of(play)));
    ++report.frames;
    report.shots += game::count<game::ShotFired>(play.events());
    // Checked before the loss and the win, so a frame that breaks a rule adds to neither count.
    if (std::string fault = broken_rule(play, score); !fault.empty()) {
      report.fault = "frame " + std::to_string(report.frames) + " of game " + std::to_string(game_no) + ", level " +
                     std::to_string(level) + ": " + fault;
      return;
    }
    if (play.lost()) {
      ++report.games_lost;
      return;
    }
    if (play.phase() != game::Phase::won) continue;
    ++report.levels_won;
    report.top_level = std::max(report.top_level, level);
    if (level == (mode == game::Mode::adventure ? game::kLastLevel : kEndlessLevels)) {
      ++report.games_won;
      return;
    }
    // Taken from the level just won, so it has to come before the increment.
    const double next_lev = game::next_lev_after(level);
    ++level;
    play.start_level(mode == game::Mode::adventure
                         ? game::adventure_params(table, level, false, game::kHalfBar, play.bombs_left(), 0)
                         : game::endless_params(table, level, next_lev, false, play.bombs_left()));
  }
}

}  // namespace

SoakReport soak(game::Mode mode, int64_t frames, uint64_t seed) {
  Run run{mode, {}, seed, frames};
  config::parse_data(
      config::transfer_string(mode == game::Mode::adventure ? config::adventure_text() : config::endless_text()),
      run.table);
  SoakReport report;
  // Each game plays at least one frame, because play_game() starts with the same budget left, so
  // the loop ends. A budget of zero plays no game.
  for (uint64_t game_no = 0; report.frames < frames && report.fault.empty(); ++game_no) play_game(run, game_no, report);
  return report;
}

}  // namespace quelt::sim
