/*
 * Clears bugs in two phases that share one score counter. begin runs the search once, then walks
 * the board and for each bug it takes starts a fade, makes a bomb or sets off a blast. frame must
 * then be called once per animation frame until it returns true; it ages fades, ghosts and blasts,
 * and a finished blast may start further ones. A fading bug stays in its cell until the fade ends,
 * while a blasted one leaves it at once.
 */
#include "game/rules/clearing.h"

#include <algorithm>

namespace quelt::game {

// The counter goes up with each call and runs on into the blasts: in a step that takes two bugs
// and a bomb, the bugs pass 1 and 2, the bomb's blast passes 3 and its first bursting neighbour 4.
void ClearingStep::score(bool bombexplode, PlayContext& ctx) { ctx.bar.add_score(sc_++, bombexplode, ctx.events); }

void ClearingStep::start_fade(Cell c, bool becomes_bomb) {
  fade_[c.col][c.row] = 1;
  becomes_bomb_[c.col][c.row] = becomes_bomb;
  ++fading_;
}

void ClearingStep::explode(Board& board, Cell c, int cue_level, int det, bool& bombexplode, PlayContext& ctx) {
  board.at(c) = Bug{};
  // A fade left running would go on over the emptied cell and write to it at its end, so it is
  // dropped here and fading_ kept in step.
  if (fade_[c.col][c.row]) {
    fade_[c.col][c.row] = 0;
    --fading_;
  }
  bombexplode = true;
  ctx.events.emplace_back(BombExploded{c, cue_level});
  blasts_.push_back({c, det, 1});
}

// The seed of a group of four or more: its web goes, and it turns into a bomb of the group's
// colour (at once in the endless game); a landed destroying bug leaves its cell instead.
void ClearingStep::seed(Bug& b, Cell c, int color, bool instant_seed_bomb, PlayContext& ctx) {
  b.web = Web::none;
  b.web_frame = 0;
  if (instant_seed_bomb) {
    b.code = color + 20;
    b.bomb = true;
    ctx.events.emplace_back(BombMade{c, color, true});
  } else if (b.code < 10) {
    b.code = color;
    b.bomb = true;
    start_fade(c, true);
    ctx.events.emplace_back(BombMade{c, color, false});
  } else {
    start_fade(c, false);
    ctx.events.emplace_back(SeedCleared{c, b.color()});
  }
}

// One bug the step takes: a bomb explodes, a seed turns into a bomb, any other bursts.
void ClearingStep::take(Board& board, const GroupSearch& search, Cell c, bool instant_seed_bomb, bool& bombexplode,
                        PlayContext& ctx) {
  Bug& b = board.at(c);
  // A bomb is not scored here but when its blast acts.
  if (code::bomb(b.code)) {
    explode(board, c, 1, 2, bombexplode, ctx);
    return;
  }
  score(bombexplode, ctx);
  if (search.seed(c.col, c.row) && search.r(c.col, c.row) >= 4) {
    seed(b, c, b.color() == code::universal ? search.morph(c.col, c.row) : b.color(), instant_seed_bomb, ctx);
    return;
  }
  ctx.events.emplace_back(BugCleared{c, b.color(), 1 + ctx.random.draw(3)});
  start_fade(c, false);
}

ClearingStep::Found ClearingStep::begin(Board& board, GroupSearch& search, int destroy_color, bool instant_seed_bomb,
                                        bool& bombexplode, PlayContext& ctx) {
  const int groups = search.check_balls(board);
  sc_ = 1;
  int cleared = 0;
  const int n = board.size();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const Bug& b = board.at(i, j);
      if (b.empty()) continue;
      // Zero means no target colour; it needs the explicit test because codes 10 and 20 also have
      // colour 0.
      const bool destroyed = destroy_color != 0 && b.color() == destroy_color;
      if (search.r(i, j) <= 2 && !destroyed) continue;
      ++cleared;
      if (destroyed) ctx.events.emplace_back(BugDestroyed{{i, j}});
      take(board, search, {i, j}, instant_seed_bomb, bombexplode, ctx);
    }
  return {groups, cleared};
}

void ClearingStep::blow(Board& board, const Blast& blast, bool& bombexplode, PlayContext& ctx) {
  score(bombexplode, ctx);
  Cell around[8];
  const int count = neighbourhood(board, blast.cell, around);
  for (int k = 0; k < count; ++k) {
    const Cell c = around[k];
    Bug& b = board.at(c);
    if (b.empty()) continue;
    // A seed in mid-fade still has a plain code but already carries the bomb mark, so both are
    // tested.
    if (b.bomb || code::bomb(b.code)) {
      explode(board, c, blast.det, std::min(kMaxDet, blast.det + 1), bombexplode, ctx);
      continue;
    }
    score(bombexplode, ctx);
    ghosts_.push_back({c, b, 1});
    const int colour = b.color();
    b = Bug{};
    ctx.events.emplace_back(BugCleared{c, colour, 1 + ctx.random.draw(3)});
  }
}

bool ClearingStep::frame(Board& board, bool& bombexplode, PlayContext& ctx) {
  for (int i = 0; i < board.size() && fading_ > 0; ++i)
    for (int j = 0; j < board.size(); ++j) {
      int& f = fade_[i][j];
      if (f == 0 || ++f <= kClearFrames) continue;
      f = 0;
      --fading_;
      Bug& b = board.at(i, j);
      // The seed's colour was stored as its code, so 3 turns into 23 here.
      if (becomes_bomb_[i][j]) b.code = b.color() + 20;
      else b = Bug{};
    }
  for (Ghost& g : ghosts_) ++g.frame;
  std::erase_if(ghosts_, [](const Ghost& g) { return g.frame > kClearFrames; });
  // Blasts act in the order they finish; the ones they set off start counting next frame.
  const size_t running = blasts_.size();
  size_t done = 0;
  for (size_t k = 0; k < running; ++k) {
    if (++blasts_[k].frame <= kBlastFrames) continue;
    // Copied because blow can append to blasts_ and move its storage.
    const Blast blast = blasts_[k];
    blow(board, blast, bombexplode, ctx);
    ++done;
  }
  if (done) std::erase_if(blasts_, [](const Blast& b) { return b.frame > kBlastFrames; });
  return fading_ == 0 && ghosts_.empty() && blasts_.empty();
}

}  // namespace quelt::game
