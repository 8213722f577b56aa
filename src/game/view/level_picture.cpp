#include "game/view/level_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/rules/gun_track.h"

namespace quelt::game {

namespace {

struct Vec {
  double x, y;
};
Vec centre(Cell c) { return {kCell * c.col, kCell * c.row}; }
// The way into the line, one cell long.
Vec inward(Aim a, int n) {
  const Cell c0 = board::cell_of(a, 0, n), c1 = board::cell_of(a, 1, n);
  return {kCell * (c1.col - c0.col), kCell * (c1.row - c0.row)};
}

// How far above its cell a bug is drawn on frame f of its fall from `rows` rows up, in cells:
// y0 + (y1 - y0) x 0.04 f^2, landing on frame 5.
double fall_lift(int rows, int f) { return rows * (1 - 0.04 * f * f); }
// Likewise for a new bug of the refill: 480 units up, 96 units a frame.
double refill_lift(int f) { return f >= 5 ? 0.0 : 8 - 1.6 * f; }

// How far the shot bug is along its line, in cells from the entry cell's centre: the slide from
// 1.5 cells outside, easing out into its landing cell, or the rainbow's steady crossing.
double shot_along(const Shot& shot, int f, int n) {
  if (shot.rainbow()) return -1.5 + (n + 2.0) * f / kRainbowFrames;
  const double t = 1 - static_cast<double>(f) / kPushFrames;
  return -1.5 + (shot.power + 0.5) * (1 - t * t);
}

bool in_line(Aim a, Cell c) {
  return a.side == Side::left || a.side == Side::right ? c.row == a.line : c.col == a.line;
}

// A bug where the phase's motion has it.
BugSprite placed(const LevelPlay& play, const Bug& b, Cell c) {
  const Turn& turn = play.turn();
  const int f = turn.frame_in_phase();
  BugSprite sp{b, c, kCell * c.col, kCell * c.row, 0};
  switch (turn.phase()) {
    case Phase::clearing: sp.fade = turn.step().fade(c.col, c.row); break;
    case Phase::gravity:
      if (const int from = turn.motion().from_row[c.col][c.row]; from >= 0) sp.y -= kCell * fall_lift(c.row - from, f);
      break;
    case Phase::refill:
      if (turn.motion().fresh[c.col][c.row]) sp.y -= kCell * refill_lift(f);
      break;
    case Phase::fly_off: {
      // Off in the direction the bug's picture is turned.
      constexpr double kDeg = std::numbers::pi / 180;
      const double v = play.fly_speed(c) * f;
      sp.x += v * std::sin(b.rotation * kDeg);
      sp.y -= v * std::cos(b.rotation * kDeg);
      break;
    }
    default: break;
  }
  return sp;
}

// The pushed line, drawn pushed ahead of the sliding bug; the bugs beyond the far end fall off.
void pushed_line(const LevelPlay& play, const Shot& shot, std::vector<BugSprite>& out) {
  const int n = play.board().size();
  const Vec e = centre(board::cell_of(shot.aim, 0, n)), d = inward(shot.aim, n);
  const double lead = std::max(0.0, shot_along(shot, play.turn().frame_in_phase(), n) + 1);
  for (int k = 0; k < n; ++k) {
    const Cell c = board::cell_of(shot.aim, k, n);
    const Bug& b = play.board().at(c);
    if (!b.empty()) out.push_back({b, c, e.x + d.x * (k + lead), e.y + d.y * (k + lead), 0});
  }
}

}  // namespace

double board_y(const LevelPlay& play) {
  if (play.phase() != Phase::drop_in) return 140;
  const double t = std::min(play.phase_frame(), kDropFrames) / static_cast<double>(kDropFrames);
  return -480 + 620 * t * t;
}

LevelPicture picture_of(const LevelPlay& play) {
  const Turn& turn = play.turn();
  const Board& board = play.board();
  const int n = board.size();
  LevelPicture p;
  p.board_y = board_y(play);
  const std::optional<Shot>& shot = turn.shot();
  const bool pushing = turn.phase() == Phase::push && shot;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const Bug& b = board.at(i, j);
      if (!b.empty() && !(pushing && in_line(shot->aim, {i, j}))) p.bugs.push_back(placed(play, b, {i, j}));
    }
  if (pushing) pushed_line(play, *shot, p.bugs);
  if (turn.phase() == Phase::clearing) {
    for (const Ghost& g : turn.step().ghosts())
      p.bugs.push_back({g.bug, g.cell, kCell * g.cell.col, kCell * g.cell.row, g.frame});
    for (const Blast& b : turn.step().blasts()) p.blasts.push_back({b.cell, b.frame, b.det});
  }
  if (shot && (turn.phase() == Phase::push || turn.phase() == Phase::rainbow)) {
    const double along = shot_along(*shot, turn.frame_in_phase(), n);
    const Vec e = centre(board::cell_of(shot->aim, 0, n)), d = inward(shot->aim, n);
    p.shot = ShotSprite{shot->code, e.x + d.x * along, e.y + d.y * along};
  }
  return p;
}

double fly_in_progress(int f) {
  double p = 0;
  for (int k = 1; k <= f && k <= kFlyFrames; ++k) p += (1 - p) * k * k / 256.0;
  return p;
}

}  // namespace quelt::game
