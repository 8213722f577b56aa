#include "game/rules/turn.h"

namespace quelt::game {

void Turn::start_turn(int score) {
  combos_ = 0;
  b_last_score_ = score;
}

void Turn::enter(Stage s) {
  stage_ = s;
  frame_ = 0;
}

void Turn::fire(const Shot& shot, Events& events) {
  shot_ = shot;
  motion_.clear();
  enter(shot.rainbow() ? Stage::rainbow : Stage::push);
  if (shot.rainbow()) events.emplace_back(RainbowFlies{});
}

void Turn::clearing(Board& board, GroupSearch& search, int destroy_color, PlayContext& ctx) {
  shot_.reset();
  motion_.clear();
  enter(Stage::clearing);
  const ClearingStep::Found found = step_.begin(board, search, destroy_color, instant_seed_bomb_, bombexplode_, ctx);
  if (found.cleared > 0) ctx.events.emplace_back(StepCleared{found.cleared});
  if (found.groups > 0) {
    ++combos_;
  } else {
    bombexplode_ = false;
    if (combos_ >= 2) {
      ctx.events.emplace_back(Combo{combos_, ctx.bar.score() - b_last_score_, 1 + ctx.random.draw(3)});
    }
  }
  if (found.cleared == 0) enter(Stage::idle);
}

bool Turn::frame(Board& board, GroupSearch& search, PlayContext& ctx) {
  if (stage_ == Stage::idle) return false;
  ++frame_;
  switch (stage_) {
    case Stage::push:
      if (frame_ < kPushFrames) return false;
      commit_push(board, *shot_, ctx.random);
      if (shot_->destroy_color) {
        clearing(board, search, shot_->destroy_color, ctx);
        break;
      }
      shot_.reset();
      enter(Stage::gravity);
      moved_ = gravity(board, motion_);
      return false;
    case Stage::rainbow:
      if (frame_ <= board.size()) rainbow_recolor(board.in_line(shot_->aim, frame_ - 1), ctx.random);
      if (frame_ < kRainbowFrames) return false;
      clearing(board, search, 0, ctx);
      break;
    case Stage::gravity:
      if (frame_ < kFallFrames) return false;
      if (moved_) ctx.events.emplace_back(BugsLanded{1 + ctx.random.draw(3)});
      enter(Stage::refill);
      moved_ = refill(board, motion_, ctx.random);
      return false;
    case Stage::refill:
      if (frame_ < kRefillFrames) return false;
      if (moved_) ctx.events.emplace_back(BugsLanded{1 + ctx.random.draw(3)});
      clearing(board, search, 0, ctx);
      break;
    case Stage::clearing:
      if (!step_.frame(board, bombexplode_, ctx)) return false;
      enter(Stage::gravity);
      moved_ = gravity(board, motion_);
      return false;
    case Stage::idle: return false;
  }
  return stage_ == Stage::idle;
}

}  // namespace quelt::game
