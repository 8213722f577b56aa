#include "botplay/screen_sight.h"

#include <cmath>

#include "game/view/stage_layout.h"

namespace quelt::botplay {

namespace {

using game::layout::kBoardX;
using game::layout::kBoardY;
using game::layout::kCell;
using game::layout::kSize;

// The cell whose centre a picture stands on, or nothing when it stands between cells.
std::optional<game::Cell> cell_at(const movie::Rect& box) {
  const double u = (box.cx() - kBoardX) / kCell, v = (box.cy() - kBoardY) / kCell;
  const double i = std::round(u), j = std::round(v);
  if (std::abs(u - i) > 0.01 || std::abs(v - j) > 0.01 || i < 0 || j < 0 || i >= kSize || j >= kSize)
    return std::nullopt;
  return game::Cell{static_cast<int>(i), static_cast<int>(j)};
}

// The gun's line, from where it stands on a firing position and the way it faces.
game::Aim firing_line(const movie::Sprite& launcher) {
  const int facing = static_cast<int>(std::lround(launcher.rotation)) % 360;
  const int column = static_cast<int>(std::lround((launcher.box.cx() - kBoardX) / kCell));
  const int row = static_cast<int>(std::lround((launcher.box.cy() - kBoardY) / kCell));
  switch (facing) {
    case 0: return {game::Side::top, column};
    case 90: return {game::Side::right, row};
    case 180: return {game::Side::bottom, column};
    default: return {game::Side::left, row};
  }
}

struct Reading {
  bot::Sight sight;
  bool gun = false, slot = false, covered = false, moving = false;
  int bugs = 0;
};

// A sprite of the board: a bug or web at rest on its cell, or anything that shows it moving.
void board_sprite(const movie::Sprite& s, Reading& r) {
  if (s.art == "blast") r.moving = true;
  if (s.art != "bug" && s.art != "web") return;
  const std::optional<game::Cell> c = cell_at(s.box);
  if (!c || s.alpha < 1) {
    r.moving = true;
    return;
  }
  game::Bug& b = r.sight.board.at(*c);
  if (s.art == "web") {
    b.web = s.state >= 3 ? game::Web::full : game::Web::forming;
    return;
  }
  b.code = s.code;
  b.bomb = game::code::bomb(s.code);
  ++r.bugs;
}

// The parts of the picture, in the order the game draws them: the board from its track on, the
// gun, then the display from the next bug's slot on.
enum class Part { before, board, gun, display };

void read(const movie::Sprite& s, Part& part, Reading& r) {
  if (s.art == "panel") r.covered = true;
  if (s.art == "track") part = Part::board;
  if (s.art == "slot") part = Part::display;
  if (s.art == "launcher") {
    part = Part::gun;
    r.gun = true;
    r.sight.gun_hidden = s.code == 0;
    r.sight.ready = s.state == 1;
    if (r.sight.ready) r.sight.target = firing_line(s);
    return;
  }
  switch (part) {
    case Part::before: break;
    case Part::board: board_sprite(s, r); break;
    case Part::gun:
      // The gun bug, in the gun or still flying into it, and the strong bug's gauge.
      if (s.art == "bug") r.sight.current = s.code;
      if (s.art == "gauge") {
        r.sight.pumping = s.code > 0;
        r.sight.pump_frames = s.state;
      }
      break;
    case Part::display:
      if (s.art == "bug") {
        r.slot = true;
        r.sight.next = s.code;
      }
      break;
  }
}

}  // namespace

std::optional<bot::Sight> screen_sight(const movie::Scene& scene, bool endless) {
  Reading r;
  r.sight.endless = endless;
  Part part = Part::before;
  for (const movie::Item& item : scene.items)
    if (const auto* s = std::get_if<movie::Sprite>(&item)) read(*s, part, r);
  if (!r.gun) return std::nullopt;
  r.sight.next_shows = r.slot;
  r.sight.aiming = r.slot && !r.covered && !r.moving && r.bugs == kSize * kSize;
  return r.sight;
}

}  // namespace quelt::botplay
