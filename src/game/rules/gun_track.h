#pragma once
// The gun's 281-position track around the 6 x 6 board: 24 firing positions with corner
// stretches of 20 between the sides. The gun follows its target every frame of every phase while
// the game is not paused, and may shoot while it stands on the target's firing position.

#include "board/gun_ring.h"
#include "game/rules/board.h"

namespace quelt::game {

// Ten positions a cell along each side: 281 on the track.
inline constexpr int kTrackPerCell = 10;
inline constexpr board::GunRing kTrack(Board::kMax, kTrackPerCell);
inline constexpr int kTrackPositions = kTrack.size();

class GunTrack {
 public:
  // The target from the pointer (u, v) in board units; `hold` keeps it (the button is down).
  // Then one step along the track. True on the first frame the gun is ready.
  bool frame(double u, double v, bool hold);
  // The gun straight onto the firing position of the line under the pointer.
  void place(double u, double v);

  int pos() const { return pos_; }
  Aim target() const { return target_; }
  bool ready_to_shoot() const { return ready_; }
  bool operator==(const GunTrack&) const = default;

 private:
  Aim target_{};
  int pos_ = 1;
  bool ready_ = false;
};

}  // namespace quelt::game
