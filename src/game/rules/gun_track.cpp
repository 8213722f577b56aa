/*
 * Steps the gun towards the firing position under the pointer and reports its arrival once.
 */
#include "game/rules/gun_track.h"

namespace quelt::game {

bool GunTrack::frame(double u, double v, bool hold) {
  if (!hold) target_ = board::aim_at(u, v, kCell, Board::kMax);
  const bool was = ready_;
  ready_ = kTrack.step(pos_, kTrack.position(target_));
  return ready_ && !was;
}

void GunTrack::place(double u, double v) {
  target_ = board::aim_at(u, v, kCell, Board::kMax);
  pos_ = kTrack.position(target_);
  // Left unready, so that the next `frame` still reports the arrival.
  ready_ = false;
}

}  // namespace quelt::game
