#pragma once
// The greedy choice of a shot. Every shot the rules allow with the gun bug (and with the next bug
// after a swap, when that one is special or the gun bug has none) is first weighed cheaply by
// what the shot itself leaves on the board: the bugs in groups after a normal shot's push, after a
// strong bug's push at power 2, or the points of a rainbow's or a destroying bug's first clearing
// step. The few best lines of each bug are then played out on a copy of the board with their
// whole cascade, refills and all, a strong bug at both pump powers, and the most points win. The
// look-ahead draws from the bot's own source, never from the game's, so looking does not change
// what the game draws.

#include <optional>
#include <vector>

#include "game/rules/board.h"
#include "game/rules/group_search.h"
#include "game/rules/turn.h"
#include "platform/movie/random.h"

namespace quelt::bot {

struct Choice {
  game::Aim aim;
  int power = 1;      // 3: hold the pump until it reaches its second level
  bool swap = false;  // swap the gun bug with the next one first
  int points = 0;     // the look-ahead's points for the shot and its cascade
};

class ShotChooser {
 public:
  explicit ShotChooser(uint64_t seed) : lookahead_(seed) {}

  // `next`: the bug in the slot when a swap is possible. Nothing when no shot is allowed.
  std::optional<Choice> choose(const game::Board& board, int current, std::optional<int> next, bool endless);

  // The points of one allowed shot, played out on a copy of `board`: with its whole cascade, or
  // up to the end of its first clearing step.
  int points_of(const game::Board& board, const game::Shot& shot, bool endless, bool whole_cascade);

  // Lines of each bug that go on to the whole cascade.
  static constexpr int kFinalists = 2;

 private:
  game::Events events_;
  struct Candidate {
    Choice choice;
    game::Shot shot;
    int weight;  // the cheap first look
  };
  // `settled`: the board holds no group, so a normal shot needs three of a kind through its line.
  void consider(const game::Board& board, int code, bool swap, bool endless, bool settled);
  int weigh(const game::Board& board, const game::Shot& shot, bool endless, bool settled);

  movie::SeededRandom lookahead_;
  std::vector<Candidate> candidates_;
  game::GroupSearch search_;
};

}  // namespace quelt::bot
