#pragma once
// Where things sit on the stage during a logic game. Board units: cell (i, j) is centred at
// (40 i, 40 j); the board's origin lies at kBoardX, kBoardY of the stage.

#include "board/placement.h"
#include "platform/movie/scene.h"

namespace quelt::logic::layout {

constexpr double kCell = 40;
constexpr double kBoardX = 330;
constexpr double kBoardY = 80;
constexpr double kGunDistance = 60;  // shot bugs enter 1.5 cells beyond the edge

// The pointer's board x must be above this to shoot (the left panel lies beyond it) ...
constexpr double kLeftPanelEdge = -100;
// ... and its board y below this (the bottom bar with the menu button).
constexpr double kBottomBarEdge = 460;

constexpr board::Placement kPlace{kBoardX, kBoardY, kCell, 1};
// While the player looks at the target picture, the bugs are all but gone.
constexpr double kPeekAlpha = 0.12;
constexpr int kPeekFrames = 50;
inline double stage_x(double board_x) { return kPlace.stage_x(board_x); }
inline double stage_y(double board_y) { return kPlace.stage_y(board_y); }

// The left panel: the five next bugs in a column, the rotation button over it, the legend, undo.
inline movie::Rect next_bug_box(int k) { return {95, 70.0 + 52 * k, 40, 40}; }  // k = 1..5
constexpr movie::Rect kRotateArea{80, 110, 70, 270};
constexpr movie::Rect kRotateIcon{150, 225, 32, 32};
constexpr movie::Rect kResultPanel{8, 96, 284, 340};
constexpr movie::Rect kRotateHint{150, 110, 150, 48};  // beside the column, over the panel's edge
inline movie::Rect legend_bug_box(int value) { return {40, 400.0 + 50 * value, 40, 40}; }
// The keys' two lines, under the legend: clear of the gun on every side it can stand.
constexpr movie::Rect kKeysHint{10, 492, 300, 44};
// The bottom bar: undo, the target picture, the menu, on one baseline.
constexpr movie::Rect kUndoButton{20, 546, 200, 42};
constexpr movie::Rect kPeekButton{260, 546, 280, 42};
constexpr movie::Rect kMenuButton{580, 546, 200, 42};
// The top bar's texts keep the same margin from both sides of the stage.
constexpr double kBarMargin = 20;

// The pause menu's own coordinates start here; its slider tracks start at x 179 in them.
constexpr double kMenuX = 190;
constexpr double kMenuY = 90;
constexpr double kMenuW = 420;
constexpr double kMenuH = 420;
constexpr double kSliderLeft = 179;

}  // namespace quelt::logic::layout
