/*
 * Decides whether the gun bug may be shot into a line and carries the push out. plan_shot tests
 * plain and universal bugs with trial_push and settles how far the line moves and what lands;
 * commit_push then applies that plan. Lines are addressed by distance from the entry, so the same
 * loops serve all four sides.
 */
#include "game/rules/shot.h"

#include <array>

#include "game/rules/generate.h"

namespace quelt::game {

int trial_push(Board& board, GroupSearch& search, Aim aim, int code) {
  const int n = board.size();
  std::array<Bug, Board::kMax> saved;
  for (int k = 0; k < n; ++k) saved[k] = board.in_line(aim, k);
  // Reads from the saved copy; the bug at the far end drops out until the line is put back.
  for (int k = n - 1; k > 0; --k) board.in_line(aim, k) = saved[k - 1];
  board.in_line(aim, 0) = Bug{code};
  const int groups = search.check_balls(board);
  for (int k = 0; k < n; ++k) board.in_line(aim, k) = saved[k];
  return groups;
}

std::optional<Shot> plan_shot(Board& board, GroupSearch& search, Aim aim, int code, int power) {
  // Tested before the lock, because a rainbow may enter a locked line.
  if (code == code::rainbow) return Shot{aim, code, 0, 0, 0};
  if (board.locked(aim)) return std::nullopt;
  if (code::plain_or_universal(code)) {
    if (trial_push(board, search, aim, code) == 0) return std::nullopt;
    return Shot{aim, code, 1, code, 0};
  }
  // The strong bug lands plain: 14 with power 3 moves the line three cells and lands as 4.
  if (code::strong(code)) return Shot{aim, code, power >= 3 ? 3 : 2, code - 10, 0};
  if (code == code::destroying) {
    const int target = board.in_line(aim, 0).color();
    // A universal target colour has no landed picture of its own; the bug lands universal and
    // is cleared with the others of its class.
    return Shot{aim, code, 1, target == code::universal ? code::universal : 30 + target, target};
  }
  return std::nullopt;
}

void commit_push(Board& board, const Shot& shot, movie::RandomSource& random) {
  const int n = board.size();
  const int p = shot.power;
  // Runs from the far end so that each bug is read before its cell is overwritten: with n = 6 and
  // p = 3, cell 5 takes 2, 4 takes 1 and 3 takes 0.
  for (int k = n - 1; k >= p; --k) board.in_line(shot.aim, k) = board.in_line(shot.aim, k - p);
  for (int k = 0; k < p; ++k) board.in_line(shot.aim, k) = Bug{};
  // Needs a power of at least 1; a rainbow's 0 has no landing cell.
  Bug& landed = board.in_line(shot.aim, p - 1);
  landed.code = shot.lands_as;
  landed.rotation = draw_rotation(random);
}

void rainbow_recolor(Bug& bug, movie::RandomSource& random) {
  // The tens digit holds the kind: 25 with a draw of 6 becomes 7 + 20 = 27, while a universal 9
  // turns plain.
  bug.code = 1 + random.draw(COLORS_COUNT) + 10 * (bug.code / 10);
}

}  // namespace quelt::game
