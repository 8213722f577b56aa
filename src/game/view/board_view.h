#pragma once
// The pictures of a level in play: its background, the gun's track, the bugs with their webs and
// blasts, the shot in flight, the gun with the strong bug's gauge, the aimed line and the hint.

#include "game/rules/level_play.h"
#include "game/view/level_picture.h"
#include "platform/movie/movie.h"
#include "platform/movie/scene.h"

namespace quelt::game {

struct BoardLook {
  int picture = 1;      // the level's background, 1 to 7
  bool outline = true;  // the aimed line's outline (not under a panel or the menu)
  int refusal = 0;      // frames left of the gun's refusal shake
  int arrival = 0;      // frames since a new bug stood in the gun
  int look_up = 0;      // frames left of the aimed line's entry bug looking up at the gun
  // Whose frame what idles moves by (the hint's arrow bobbing), read only while something idles;
  // none: frame 0.
  const movie::MovieRuntime* clock = nullptr;
};

// Everything of the board, back to front, the bugs as this frame's picture has them.
void draw_level(movie::Scene& scene, const LevelPlay& play, const LevelPicture& picture, const BoardLook& look);

// The signal colour of a gun bug's outline: ((code - 1) mod 10) picks red to white for the
// eight colours, grey for codes 9, 10, 19 and 20.
movie::Color signal_colour(int code);

}  // namespace quelt::game
