#pragma once
// A level's picture as this frame shows it, worked out once a frame from the rules' state and how
// far each of their steps has gone: every bug with its place (falling, dropping in, pushed ahead
// of the shot, flying off, fading), the blasts, the bug in flight, and where the board stands as
// it drops in. The rules know no place of a picture; all of it is here.
//
// Board units as the rules have them: the centre of cell [0][0] is (0, 0), cells are 60 apart.

#include <optional>
#include <vector>

#include "game/rules/level_play.h"

namespace quelt::game {

// A bug as it is drawn this frame.
struct BugSprite {
  Bug bug;
  Cell cell;     // its cell on the board (for a bug pushed off or flying off: where it stood)
  double x, y;   // its centre now
  int fade = 0;  // frame 1 to 15 of its clearing animation; 0 when it is not being cleared
};

// A bomb's blast, 15 frames where the bomb stood.
struct BlastSprite {
  Cell cell;
  int frame;  // 1 to 15
  int det;    // its blast level, 2 to 5
};

// The bug in flight after a shot: the slide into its line, or the rainbow's crossing.
struct ShotSprite {
  int code;
  double x, y;
};

struct LevelPicture {
  double board_y = 140;  // the board's stage y: from -480 to its resting 140 as it drops in
  std::vector<BugSprite> bugs;
  std::vector<BlastSprite> blasts;
  std::optional<ShotSprite> shot;
};

LevelPicture picture_of(const LevelPlay& play);

// The board's stage y alone (LevelPicture::board_y).
double board_y(const LevelPlay& play);

// How far along its way a flying bug is after frame f of its 16 (into the slot, or into the gun):
// p(f) = p(f - 1) + (1 - p(f - 1)) f^2 / 256, p(0) = 0, p(16) = 1. The same curve carries x, y
// and the turn angle.
double fly_in_progress(int f);

}  // namespace quelt::game
