/*
 * Copies what the bot may know out of a level in play, board included, so a Sight stays unchanged
 * while the level moves on.
 */
#include "bot/sight.h"

namespace quelt::bot {

Sight sight_of(const game::LevelPlay& play) {
  Sight s;
  s.aiming = play.phase() == game::Phase::gun;
  s.endless = play.params().mode == game::Mode::endless;
  s.board = play.board();
  s.current = play.current();
  s.next = play.next_ball();
  s.next_shows = play.next_shows();
  s.gun_hidden = play.gun_hidden();
  s.ready = play.ready_to_shoot();
  s.target = play.target();
  s.pumping = play.pump().active;
  s.pump_frames = play.pump().frames;
  return s;
}

}  // namespace quelt::bot
