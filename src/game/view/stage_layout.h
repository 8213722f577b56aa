#pragma once
// Where things sit on the stage during an adventure or endless game. Board units: cell [i][j] is
// centred at (60 i, 60 j); the board's resting origin lies at kBoardX, kBoardY of the stage.

#include "game/rules/board.h"
#include "game/rules/gun_track.h"
#include "platform/movie/scene.h"

namespace quelt::game::layout {

using game::kCell;
inline constexpr int kSize = Board::kMax;
inline constexpr double kBoardX = 250;
inline constexpr double kBoardY = 140;
// The gun's firing positions lie 1.5 cells beyond the edge cells' centres.
inline constexpr double kGunDistance = 90;
// The pointer at this stage height or below never shoots.
inline constexpr double kBottomStrip = 580;

using game::kTrackPositions;

// A place on the gun's track: stage point and the way the gun faces (0: down at the board from
// the top, then clockwise: 90 from the right, 180 from the bottom, 270 from the left).
struct TrackPoint {
  double x, y, facing;
};
// Position 1 to 281: the four sides of 51 positions (one every 6 units along 300) joined by
// quarter circles about the board's corners.
TrackPoint track_point(int pos);

// The heads-up display: the left panel with the level, the bar and the score; the right panel
// with the next-bug slot and the buttons.
inline constexpr movie::Rect kLevelLabel{12, 18, 106, 24};
inline constexpr movie::Rect kLevelText{12, 42, 106, 36};
inline constexpr movie::Rect kBar{48, 150, 30, 192};  // filled from the bottom up
inline constexpr movie::Rect kScoreLabel{8, 380, 114, 22};
inline constexpr movie::Rect kScoreText{8, 402, 114, 30};
inline constexpr movie::Rect kSlotLabel{672, 96, 124, 20};
inline constexpr movie::Rect kSlot{700, 122, 68, 68};
inline constexpr movie::Rect kSwapButton{676, 210, 118, 40};
inline constexpr movie::Rect kHintButton{676, 262, 118, 40};
inline constexpr movie::Rect kMenuButton{686, 552, 104, 40};

// A press or release over these does not reach the gun.
inline bool over_controls(double x, double y) {
  return kSwapButton.contains(x, y) || kHintButton.contains(x, y) || kMenuButton.contains(x, y);
}

// The stage box of a bug centred on the board point (bx, by) with the board's origin at
// (kBoardX, origin_y), `cells` cells wide.
inline movie::Rect bug_box(double bx, double by, double origin_y, double cells = 1) {
  const double s = kCell * cells;
  return {kBoardX + bx - s / 2, origin_y + by - s / 2, s, s};
}

}  // namespace quelt::game::layout
