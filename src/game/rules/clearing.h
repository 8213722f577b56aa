#pragma once
// The clearing step (`check_balls` with clearing): the groups found are cleared and scored with
// the step's counter `_sc`, the fourth member of a big group becomes a bomb, cleared bombs
// explode and their blasts reach their neighbours. After a destroying shot every bug of its
// target colour goes too.

#include <array>
#include <vector>

#include "game/rules/board.h"
#include "game/rules/bombs.h"
#include "game/rules/events.h"
#include "game/rules/group_search.h"
#include "game/rules/score.h"
#include "platform/movie/random.h"

namespace quelt::game {

inline constexpr int kClearFrames = 15;

// Where a turn's happenings go: the draws, the frame's events and the bar.
struct PlayContext {
  movie::RandomSource& random;
  Events& events;
  ScoreBar& bar;
};

// A bug taken off the board by a blast, still playing its clearing animation.
struct Ghost {
  Cell cell;
  Bug bug;
  int frame = 1;  // 1 to 15
  bool operator==(const Ghost&) const = default;
};

class ClearingStep {
 public:
  struct Found {
    int groups;   // the group search's result
    int cleared;  // bugs cleared by the step itself
  };

  // `instant_seed_bomb`: a seed is a bomb at once, without its animation (the endless game).
  // `bombexplode` is the turn's flag, set by the first explosion.
  Found begin(Board& board, GroupSearch& search, int destroy_color, bool instant_seed_bomb, bool& bombexplode,
              PlayContext& ctx);
  // One frame of the animations and blasts; true when all of them are over.
  bool frame(Board& board, bool& bombexplode, PlayContext& ctx);

  int inaction() const { return static_cast<int>(blasts_.size()); }
  int fade(int i, int j) const { return fade_[i][j]; }  // 1 to 15 while the bug is cleared
  const std::vector<Ghost>& ghosts() const { return ghosts_; }
  const std::vector<Blast>& blasts() const { return blasts_; }
  bool operator==(const ClearingStep&) const = default;

 private:
  void score(bool bombexplode, PlayContext& ctx);
  void explode(Board& board, Cell c, int cue_level, int det, bool& bombexplode, PlayContext& ctx);
  void blow(Board& board, const Blast& blast, bool& bombexplode, PlayContext& ctx);
  void start_fade(Cell c, bool becomes_bomb);
  void take(Board& board, const GroupSearch& search, Cell c, bool instant_seed_bomb, bool& bombexplode,
            PlayContext& ctx);
  void seed(Bug& b, Cell c, int color, bool instant_seed_bomb, PlayContext& ctx);

  int sc_ = 1;
  int fading_ = 0;
  std::array<std::array<int, Board::kMax>, Board::kMax> fade_{};
  std::array<std::array<bool, Board::kMax>, Board::kMax> becomes_bomb_{};
  std::vector<Ghost> ghosts_;
  std::vector<Blast> blasts_;
};

}  // namespace quelt::game
