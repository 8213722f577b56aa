#pragma once
// What the rules of one level need to know, gathered by the game that opens it from its tuning
// table and its progress: the rules model reads no tuning text itself.

#include <optional>
#include <vector>

#include "game/rules/score.h"

namespace quelt::game {

// The two games play by one model; where they differ, this says which one is playing.
enum class Mode { adventure, endless };

struct LevelParams {
  Mode mode = Mode::adventure;
  int level = 1;           // the adventure's overall level 1 to 64, or the endless level 1, 2, ...
  double tick = 0.033;     // the bar's drain per frame of aiming (the adventure only)
  double next_lev = 300;   // points scale: the bar gains 1.3 x 192 / next_lev units a point
  double time = kHalfBar;  // the bar when the level starts

  // Next-bug chances of a strong, rainbow, universal and destroying bug; none: the fallback
  // generator, which offers each bug from its level on (a missing level counts as reached).
  std::optional<std::vector<double>> prob;
  std::optional<double> rainbow_lev, universal_lev, destroyer_lev;

  std::optional<double> web;       // chance of an unplanned web at each check; none: never
  std::optional<double> base_web;  // chance that a planned web falls; none: always

  // Bombs of the new board: the level's own, drawn from its factor (none: no new bombs), plus
  // those carried over; at most 2 in all unless every drawn bomb is placed (a new game's first
  // level).
  std::optional<double> bomb_factor;
  int carried_bombs = 0;
  bool all_bombs = false;
  int webs = 0;  // full webs restored on the new board (a continued game)
  bool operator==(const LevelParams&) const = default;
};

}  // namespace quelt::game
