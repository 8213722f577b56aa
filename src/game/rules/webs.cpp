#include "game/rules/webs.h"

#include <algorithm>

namespace quelt::game {

void Webs::begin(const Board& board, int level) {
  cages_ = board.webbed_count();
  timer2_ = kUnplannedEvery;
  timer_ = -1;
  arm(level);
}

// Rule R: a first web on level 3, and from level 4 on a web while at most one is on the board,
// sooner on later levels. Where it does not apply the running countdown goes on.
void Webs::arm(int level) {
  if (level == 3 && cages_ == 0) timer_ = 400;
  if (level > 3 && cages_ <= 1) timer_ = 20 * std::max(7, 23 - level);
}

void Webs::fall(Board& board, int level, movie::RandomSource& random, Events& events) {
  ++cages_;
  drop_web(board, random, events);
  arm(level);
}

bool Webs::frame(Board& board, const LevelParams& params, movie::RandomSource& random, Events& events) {
  bool fell = false;
  if (--timer2_ <= 0) {
    timer2_ = kUnplannedEvery;
    if (params.web) {
      const int r = random.draw(100);
      if (r < *params.web * 100 && cages_ < 3) {
        fall(board, params.level, random, events);
        fell = true;
      }
    }
  }
  if (timer_ > 0 && --timer_ == 0) {
    timer_ = -1;
    if (!params.base_web || random.draw(100) < *params.base_web * 100) {
      fall(board, params.level, random, events);
      fell = true;
    }
  }
  return fell;
}

bool drop_web(Board& board, movie::RandomSource& random, Events& events) {
  const int n = board.size();
  if (board.webbed_count() >= n * n) return false;
  Cell c{random.draw(n), random.draw(n)};
  while (board.at(c).webbed()) c = {random.draw(n), random.draw(n)};
  board.at(c).web = Web::forming;
  board.at(c).web_frame = 1;
  events.emplace_back(WebFell{c});
  return true;
}

void form_webs(Board& board) {
  for (int i = 0; i < board.size(); ++i)
    for (int j = 0; j < board.size(); ++j) {
      Bug& b = board.at(i, j);
      if (b.web != Web::forming) continue;
      if (++b.web_frame > kWebFormFrames) {
        b.web = Web::full;
        b.web_frame = 0;
      }
    }
}

}  // namespace quelt::game
