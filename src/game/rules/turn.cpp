#include "game/rules/turn.h"

#include <iterator>

namespace quelt::game {

struct Turn::Row {
  Phase phase;
  int frames;               // how long it lasts; 0: as long as its work or the level says
  bool waits_while_paused;  // once its frames are over it ends only while the game goes on
  bool (Turn::*each)(Board&, GroupSearch&, PlayContext&);   // every frame; true when the phase is over
  Moment (Turn::*end)(Board&, GroupSearch&, PlayContext&);  // once it is over: what it does, where it goes
};

// The phases, in the order of their enum.
// clang-format off
const Turn::Row Turn::kPhases[] = {
    // phase          lasts           paused  each frame       once over                 which leads to
    {Phase::idle,     0,              false,  nullptr,         nullptr},
    {Phase::drop_in,  kDropFrames,    true,   nullptr,         &Turn::clear},            // clearing, or the next bug
    {Phase::clearing, 0,              false,  &Turn::animate,  &Turn::fall},             // gravity
    {Phase::gravity,  kFallFrames,    false,  nullptr,         &Turn::fill},             // refill
    {Phase::refill,   kRefillFrames,  false,  nullptr,         &Turn::clear_after_fill}, // clearing, or the next bug
    {Phase::gun,      0,              false,  nullptr,         nullptr},                 // the level's own
    {Phase::push,     kPushFrames,    false,  nullptr,         &Turn::land},             // gravity, or clearing
    {Phase::rainbow,  kRainbowFrames, false,  &Turn::recolour, &Turn::clear},            // clearing, or the next bug
    {Phase::fly_off,  kFlyOffFrames,  false,  nullptr,         &Turn::gone},             // won
    {Phase::won,      0,              false,  nullptr,         nullptr},
    {Phase::lost,     0,              false,  nullptr,         nullptr},
};
// clang-format on

void Turn::enter(Phase phase) {
  phase_ = phase;
  frame_ = 0;
}

void Turn::go(Phase phase) { enter(phase); }

void Turn::start_turn(int score) {
  combos_ = 0;
  b_last_score_ = score;
}

void Turn::fire(const Shot& shot, Events& events) {
  shot_ = shot;
  motion_.clear();
  enter(shot.rainbow() ? Phase::rainbow : Phase::push);
  if (shot.rainbow()) events.emplace_back(RainbowFlies{});
}

Turn::Moment Turn::frame(Board& board, GroupSearch& search, PlayContext& ctx, bool paused) {
  static_assert(std::size(kPhases) == static_cast<size_t>(Phase::lost) + 1, "a row for every phase");
  const Row& row = kPhases[static_cast<size_t>(phase_)];
  // Frames are counted up to the phase's length, and not at all in a phase without one: a board
  // that waits (paused, or lost) stands as it was.
  if (frame_ < row.frames) ++frame_;
  bool over = row.frames > 0 && frame_ >= row.frames;
  if (row.each && (this->*row.each)(board, search, ctx)) over = true;
  if (!over || !row.end || (paused && row.waits_while_paused)) return Moment::none;
  return (this->*row.end)(board, search, ctx);
}

// The step searches, clears and scores; a turn's combo shows when a step finds no group after
// two or more that did. A step that clears nothing ends the cascade.
Turn::Moment Turn::clearing_step(Board& board, GroupSearch& search, int destroy_color, PlayContext& ctx) {
  shot_.reset();
  motion_.clear();
  enter(Phase::clearing);
  const ClearingStep::Found found = step_.begin(board, search, destroy_color, instant_seed_bomb_, bombexplode_, ctx);
  if (found.cleared > 0) ctx.events.emplace_back(StepCleared{found.cleared});
  if (found.groups > 0) {
    ++combos_;
  } else {
    bombexplode_ = false;
    if (combos_ >= 2) ctx.events.emplace_back(Combo{combos_, ctx.bar.score() - b_last_score_, 1 + ctx.random.draw(3)});
  }
  if (found.cleared > 0) return Moment::none;
  enter(Phase::gun);
  return Moment::next_bug;
}

bool Turn::animate(Board& board, GroupSearch&, PlayContext& ctx) { return step_.frame(board, bombexplode_, ctx); }

// The rainbow passes one bug of its line a frame, from the entry outwards.
bool Turn::recolour(Board& board, GroupSearch&, PlayContext& ctx) {
  if (frame_ <= board.size()) rainbow_recolor(board.in_line(shot_->aim, frame_ - 1), ctx.random);
  return false;
}

Turn::Moment Turn::clear(Board& board, GroupSearch& search, PlayContext& ctx) {
  return clearing_step(board, search, 0, ctx);
}

Turn::Moment Turn::fall(Board& board, GroupSearch&, PlayContext&) {
  enter(Phase::gravity);
  moved_ = gravity(board, motion_);
  return Moment::none;
}

Turn::Moment Turn::fill(Board& board, GroupSearch&, PlayContext& ctx) {
  if (moved_) ctx.events.emplace_back(BugsLanded{1 + ctx.random.draw(3)});
  enter(Phase::refill);
  moved_ = refill(board, motion_, ctx.random);
  return Moment::none;
}

Turn::Moment Turn::clear_after_fill(Board& board, GroupSearch& search, PlayContext& ctx) {
  if (moved_) ctx.events.emplace_back(BugsLanded{1 + ctx.random.draw(3)});
  return clearing_step(board, search, 0, ctx);
}

// The push is committed; a destroying bug clears its colour at once, any other shot lets the
// line's gaps fall.
Turn::Moment Turn::land(Board& board, GroupSearch& search, PlayContext& ctx) {
  commit_push(board, *shot_, ctx.random);
  if (const int destroy_color = shot_->destroy_color) return clearing_step(board, search, destroy_color, ctx);
  shot_.reset();
  return fall(board, search, ctx);
}

Turn::Moment Turn::gone(Board&, GroupSearch&, PlayContext&) {
  enter(Phase::won);
  return Moment::board_gone;
}

}  // namespace quelt::game
