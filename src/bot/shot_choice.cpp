#include "bot/shot_choice.h"

#include "game/move_scan.h"

namespace quelt::bot {

int ShotChooser::points_of(const game::Board& board, const game::Shot& shot, bool endless) {
  game::Board copy = board;
  game::ScoreBar bar;
  bar.start_level(0, 1e12, 0, false);
  game::PlayEvents events;
  game::PlayContext ctx{lookahead_, events, bar};
  game::Turn turn(endless);
  turn.start_turn(0);
  turn.fire(shot, events);
  // A cascade ends; the bound only guards against a board that never settles.
  for (int frame = 0; frame < 100000 && !turn.frame(copy, search_, ctx); ++frame) events.clear();
  return bar.score();
}

std::optional<Choice> ShotChooser::choose(const game::Board& board, int current, std::optional<int> next,
                                          bool endless) {
  std::optional<Choice> best;
  game::Board scratch = board;  // plan_shot puts the board back after its trial push
  const auto consider = [&](int code, bool swap) {
    const bool strong = game::code::strong(code);
    for (int e = 0; e < game::kEntries; ++e) {
      const game::Aim aim = game::scan_entry(e, board.size());
      for (int power = strong ? 2 : 1; power <= (strong ? 3 : 1); ++power) {
        const std::optional<game::Shot> shot = game::plan_shot(scratch, search_, aim, code, power);
        if (!shot) continue;
        const int points = points_of(board, *shot, endless);
        if (!best || points > best->points) best = Choice{aim, power, swap, points};
      }
    }
  };
  consider(current, false);
  if (next && *next != current) consider(*next, true);
  return best;
}

}  // namespace quelt::bot
