#pragma once
// All a level holds from one frame to the next, as one value. Two are equal only when the level
// stands exactly as it stood: a screen that finds this frame's state equal to the last one's
// knows the level has not moved, whatever it may draw of it.

#include <array>
#include <optional>

#include "board/line.h"
#include "game/rules/board.h"
#include "game/rules/gun_track.h"
#include "game/rules/level_params.h"
#include "game/rules/move_scan.h"
#include "game/rules/score.h"
#include "game/rules/turn.h"
#include "game/rules/webs.h"

namespace quelt::game {

struct PumpGauge {
  bool active = false;  // the strong bug is being pumped
  int power = 2;        // 2, or 3 after kPumpPowerThree frames of holding
  int frames = 0;       // frames held since the press; the shot fires by itself at kPumpFires
  bool operator==(const PumpGauge&) const = default;
};

// The hint arrow: on the entry cell of a line, pointing into it (from the left -90 degrees,
// from the right 90, from the top 0, from the bottom 180).
struct Hint {
  Cell cell;
  double angle;
  Aim aim;
  bool operator==(const Hint&) const = default;
};

struct LevelState {
  LevelParams params;
  Board board;
  Turn turn;
  GunTrack gun;
  MoveScan scan;
  Webs webs;
  ScoreBar bar;

  int current = 0, next_ball = 0;
  bool next_shows = false;
  int next_fly = 0, gun_fly = 0;
  bool mouse_downed = false;
  bool press_on = true;  // the move scan switches press handling off while it runs
  // The gun's target as the frame began, and whether it stood ready on it. The target stays
  // while the button is down, so a release fires at the line its press was made on, whatever
  // line the pointer has reached by then.
  Aim held_target{};
  bool held_ready = false;
  PumpGauge pump;
  std::optional<Hint> arrow;
  bool needhint = false;
  bool clear_first = false;  // a board set by hand starts its clearing step with the next tick
  int bombs_left = 0;
  std::array<std::array<int, Board::kMax>, Board::kMax> fly_speed{};

  bool operator==(const LevelState&) const = default;
};

}  // namespace quelt::game
