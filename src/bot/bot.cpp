#include "bot/bot.h"

#include "game/rules/gun_track.h"

namespace quelt::bot {

namespace {
// Off the board on the line's own side: the gun's target is the line under the pointer.
constexpr double kOutside = 100;
}  // namespace

Bot::Bot(const BotConfig& config, uint64_t seed)
    : config_(config), random_(seed), chooser_(seed ^ 0x9e3779b97f4a7c15ull) {}

Bot::Seen Bot::seen(const Sight& sight) {
  return {sight.current, sight.next, sight.next_shows, sight.board.webbed_count()};
}

void Bot::begin_gun_phase() {
  in_gun_ = true;
  think_left_ = config_.strategy == Strategy::human ? config_.think.draw_frames(random_) : 0;
  decided_on_.reset();
  choice_.reset();
  swapped_ = hinted_ = pumping_ = false;
}

void Bot::aim_at(game::Aim a) {
  const double far = game::kCell * (game::Board::kMax - 1), along = game::kCell * a.line;
  switch (a.side) {
    case game::Side::left: u_ = -kOutside, v_ = along; break;
    case game::Side::right: u_ = far + kOutside, v_ = along; break;
    case game::Side::top: u_ = along, v_ = -kOutside; break;
    case game::Side::bottom: u_ = along, v_ = far + kOutside; break;
  }
}

game::PlayInput Bot::input(const Sight& sight) {
  game::PlayInput in = hands(sight);
  in.u = u_;
  in.v = v_;
  return in;
}

game::PlayInput Bot::hands(const Sight& sight) {
  game::PlayInput in;
  if (!sight.aiming) {
    in_gun_ = false;
    return in;
  }
  if (!in_gun_) begin_gun_phase();
  if (think_left_ > 0) {
    --think_left_;
    return in;
  }
  if (pumping_) return shoot(sight, in);

  const Seen now = seen(sight);
  if (decided_on_ != now) {
    decided_on_ = now;
    const bool can_swap = now.next_shows && !swapped_;
    choice_ = chooser_.choose(sight.board, now.current, can_swap ? std::optional<int>(now.next) : std::nullopt,
                              sight.endless);
  }
  if (!choice_) {
    in.hint = !hinted_;
    hinted_ = true;
    return in;
  }
  if (choice_->swap) {
    // The swap waits until the gun bug has flown in. The shot chosen for the next bug stands
    // while nothing else changes.
    in.swap = !sight.gun_hidden;
    if (in.swap) {
      swapped_ = true;
      choice_->swap = false;
      decided_on_ = Seen{now.next, now.current, now.next_shows, now.webbed};
    }
    return in;
  }
  aim_at(choice_->aim);
  return shoot(sight, in);
}

game::PlayInput Bot::shoot(const Sight& sight, game::PlayInput in) {
  if (pumping_) {
    // A press the model did not take as a pump (its move scan was still running) fires at
    // power 2 on the release, as a person's would.
    const bool let_go = !sight.pumping || sight.pump_frames >= game::kPumpPowerThree;
    in.held = !let_go;
    in.released = let_go;
    pumping_ = !let_go;
    return in;
  }
  if (!sight.ready || sight.gun_hidden || sight.target != choice_->aim) return in;
  in.pressed = true;
  if (choice_->power == 3) {
    in.held = true;
    pumping_ = true;
  } else {
    in.released = true;
  }
  return in;
}

}  // namespace quelt::bot
