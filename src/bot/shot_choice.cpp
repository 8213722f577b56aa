/*
 * Picks a shot in two passes over one shared list, candidates_. choose() empties the list and
 * calls consider() for the gun bug and sometimes the next one; consider() scans the entries,
 * weighs what is allowed and leaves a few finalists. choose() then replays each finalist in full
 * with points_of() and keeps the highest score. The event buffer, group search and random source
 * are members that these steps reuse, so calls on one chooser must not overlap.
 */
#include "bot/shot_choice.h"

#include <algorithm>

#include "bot/match_sight.h"
#include "game/rules/move_scan.h"

namespace quelt::bot {

int ShotChooser::points_of(const game::Board& board, const game::Shot& shot, bool endless, bool whole_cascade) {
  game::Board copy = board;
  game::ScoreBar bar;
  bar.start_level(0, 1e12, 0, false);
  game::PlayContext ctx{lookahead_, events_, bar};
  game::Turn turn(endless);
  turn.start_turn(0);
  turn.fire(shot, events_);
  bool cleared = false;
  // A cascade ends; the bound only guards against a board that never settles.
  for (int frame = 0; frame < 100000 && turn.frame(copy, search_, ctx) != game::Turn::Moment::next_bug; ++frame) {
    events_.clear();
    const bool clearing = turn.phase() == game::Phase::clearing;
    // The phase is read after the frame has run, so a short look stops at the first frame that has
    // left clearing, before a second step can add points.
    if (!whole_cascade && cleared && !clearing) break;
    cleared = cleared || clearing;
  }
  events_.clear();
  return bar.score();
}

int ShotChooser::weigh(const game::Board& board, const game::Shot& shot, bool endless, bool settled) {
  if (!game::code::strong(shot.code)) return points_of(board, shot, endless, false);
  game::Board pushed = board;
  game::commit_push(pushed, shot, lookahead_);
  // On a settled board the glance can spare the search. A board that already held groups is
  // searched every time, as the glance proves nothing there.
  return settled && !may_group(pushed, shot.aim) ? 0 : search_.check_balls(pushed);
}

void ShotChooser::consider(const game::Board& board, int code, bool swap, bool endless, bool settled) {
  const size_t first = candidates_.size();
  game::Board scratch = board;  // plan_shot puts the board back after its trial push
  const bool normal = game::code::plain_or_universal(code);
  for (int e = 0; e < game::kEntries; ++e) {
    const game::Aim aim = game::scan_entry(e, board.size());
    if (normal) {
      // The trial push that allows a normal shot is its weight too.
      if (board.locked(aim) || (settled && !may_match(board, aim, code))) continue;
      if (const int groups = game::trial_push(scratch, search_, aim, code))
        candidates_.push_back({{aim, 1, swap, 0}, game::Shot{aim, code, 1, code, 0}, groups});
      continue;
    }
    const std::optional<game::Shot> shot = game::plan_shot(scratch, search_, aim, code, 2);
    if (shot) candidates_.push_back({{aim, shot->power, swap, 0}, *shot, weigh(board, *shot, endless, settled)});
  }
  // The first of equals is kept, so the scan's order breaks ties.
  const auto from = candidates_.begin() + static_cast<std::ptrdiff_t>(first);
  // Only the part from `first` on is sorted and cut, so the finalists of the bug considered before
  // stay. The iterator is made after the last push_back, which may move the list.
  std::stable_sort(from, candidates_.end(), [](const Candidate& a, const Candidate& b) { return a.weight > b.weight; });
  if (candidates_.end() - from > kFinalists) candidates_.erase(from + kFinalists, candidates_.end());
  if (!game::code::strong(code)) return;
  // `end` is fixed before the list grows: finalists 0 and 1 add pumped copies 2 and 3, which are
  // not pumped again.
  for (size_t k = first, end = candidates_.size(); k < end; ++k) {
    Candidate pumped = candidates_[k];
    pumped.shot = *game::plan_shot(scratch, search_, pumped.choice.aim, code, 3);
    pumped.choice.power = pumped.shot.power;
    candidates_.push_back(pumped);
  }
}

std::optional<Choice> ShotChooser::choose(const game::Board& board, int current, std::optional<int> next,
                                          bool endless) {
  candidates_.clear();
  const bool settled = search_.check_balls(board) == 0;
  consider(board, current, false, endless, settled);
  if (next && *next != current &&
      (!game::code::plain_or_universal(*next) || *next == game::code::universal || candidates_.empty()))
    consider(board, *next, true, endless, settled);
  std::optional<Choice> best;
  for (Candidate& c : candidates_) {
    c.choice.points = points_of(board, c.shot, endless, true);
    // A strict comparison keeps the earlier of equals: no swap before a swap, and power 2 before
    // the pumped shot.
    if (!best || c.choice.points > best->points) best = c.choice;
  }
  return best;
}

}  // namespace quelt::bot
