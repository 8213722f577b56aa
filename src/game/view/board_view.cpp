#include "game/view/board_view.h"

#include <algorithm>
#include <cmath>

#include "board/line_outline.h"
#include "game/view/stage_layout.h"

namespace quelt::game {

namespace {

namespace L = layout;
using movie::Rect;

// The hint's arrow, in cells: its size, and how far out from the entry cell's centre it stands.
constexpr double kHintSize = 0.5, kHintOut = 0.56;

// A web's picture: three stages while it forms, then full.
int web_state(const Bug& b) {
  if (b.web == Web::full) return 3;
  if (b.web == Web::forming) return 1 + std::min(2, (b.web_frame - 1) * 3 / kWebFormFrames);
  return 0;
}

void bugs(movie::Scene& scene, const LevelPlay& play, const LevelPicture& picture, int look_up) {
  const double oy = picture.board_y;
  const Cell entry = board::cell_of(play.target(), 0, L::kSize);
  for (const BugSprite& s : picture.bugs) {
    // The entry bug of the line the gun has reached lifts its head, lit, for a few frames.
    const bool looks = look_up > 0 && s.fade == 0 && s.cell == entry;
    const double grow = 1 + 0.025 * s.fade + (looks ? 0.03 * look_up : 0);
    const double alpha = s.fade > 0 ? std::max(0.0, 1.0 - static_cast<double>(s.fade) / kClearFrames) : 1;
    const Rect box = L::bug_box(s.x, s.y, oy, 0.92 * grow);
    scene.add(movie::sprite("bug", s.bug.code, box, looks ? 1 : 0, s.bug.rotation, alpha));
    if (s.bug.webbed()) scene.add(movie::sprite("web", 0, L::bug_box(s.x, s.y, oy, 1.04), web_state(s.bug), 0, alpha));
  }
  for (const BlastSprite& b : picture.blasts)
    scene.add(
        movie::sprite("blast", b.det, L::bug_box(L::kCell * b.cell.col, L::kCell * b.cell.row, oy, 3.2), b.frame));
  if (const auto& shot = picture.shot)
    scene.add(movie::sprite("bug", shot->code, L::bug_box(shot->x, shot->y, oy, 0.92), 0));
}

void outline(movie::Scene& scene, Aim aim, int code) {
  const double half = L::kCell / 2, full = L::kCell * L::kSize;
  const double x0 = L::kBoardX - half, y0 = L::kBoardY - half;
  const Rect box = aim.side == Side::left || aim.side == Side::right
                       ? Rect{x0, y0 + L::kCell * aim.line, full, L::kCell}
                       : Rect{x0 + L::kCell * aim.line, y0, L::kCell, full};
  board::outline_box(scene, box, signal_colour(code), 3, 8);
}

void gun(movie::Scene& scene, const LevelPlay& play, const BoardLook& look) {
  const L::TrackPoint p = L::track_point(play.gun_pos());
  double dx = 0;
  if (look.refusal > 0) dx = 6 * std::sin(look.refusal * 2.1);  // the refused bug shakes its head
  const double pop = look.arrival < 6 ? 0.6 + 0.4 * look.arrival / 6.0 : 1;
  const Rect at{p.x - 40 + dx, p.y - 40, 80, 80};
  if (play.gun_hidden()) {
    scene.add(movie::sprite("launcher", 0, at, 0, p.facing));
    // The next bug on its way from the slot into the gun.
    const double t = fly_in_progress(std::clamp(play.gun_fly_frame(), 0, kFlyFrames));
    const double x = L::kSlot.cx() + (p.x - L::kSlot.cx()) * t, y = L::kSlot.cy() + (p.y - L::kSlot.cy()) * t;
    scene.add(movie::sprite("bug", play.current(), {x - 26, y - 26, 52, 52}, 0, p.facing * t));
    return;
  }
  scene.add(movie::sprite("launcher", play.current(), at, play.ready_to_shoot() ? 1 : 0, p.facing));
  const double s = 52 * pop;
  scene.add(movie::sprite("bug", play.current(), {p.x - s / 2 + dx, p.y - s / 2, s, s}, 0, p.facing));
  const PumpGauge g = play.pump();
  if (code::strong(play.current()))
    scene.add(movie::sprite("gauge", g.active ? g.power : 0, {p.x - 34, p.y - 34, 68, 68}, g.active ? g.frames : 0,
                            p.facing));
}

void hint(movie::Scene& scene, const LevelPlay& play, const LevelPicture& picture, const movie::MovieRuntime* clock) {
  const auto h = play.hint();
  if (!h) return;
  const long frame = clock ? clock->frame() : 0;
  // The arrow stands at the entry cell's outer side, pointing into the line, its tip on the cell
  // and the bug in it in sight; it bobs along that way.
  const double out = kHintOut + 0.06 * std::sin(frame * 0.3);
  const double a = h->angle * M_PI / 180;
  const double bx = L::kCell * (h->cell.col + std::sin(a) * out), by = L::kCell * (h->cell.row - std::cos(a) * out);
  scene.add(movie::sprite("arrow", 0, L::bug_box(bx, by, picture.board_y, kHintSize), 0, h->angle));
}

}  // namespace

movie::Color signal_colour(int code) {
  static constexpr movie::Color kSignals[8] = {{255, 0, 0, 255},   {255, 127, 0, 255},  {255, 255, 0, 255},
                                               {0, 255, 0, 255},   {0, 255, 255, 255},  {0, 0, 255, 255},
                                               {255, 0, 255, 255}, {255, 255, 255, 255}};
  const int index = ((code - 1) % 10 + 10) % 10;
  return index < 8 ? kSignals[index] : movie::Color{127, 127, 127, 255};
}

void draw_level(movie::Scene& scene, const LevelPlay& play, const LevelPicture& picture, const BoardLook& look) {
  scene.add(movie::sprite("background", look.picture, {0, 0, 800, 600}, 0));
  scene.add(movie::sprite("track", 0, {0, 0, 800, 600}, 0));
  bugs(scene, play, picture, look.look_up);
  const Phase ph = play.phase();
  const bool board_up = ph != Phase::idle && ph != Phase::won && ph != Phase::fly_off && ph != Phase::drop_in;
  if (look.outline && board_up) outline(scene, play.target(), play.current());
  hint(scene, play, picture, look.clock);
  gun(scene, play, look);
}

}  // namespace quelt::game
