#include "logic/board_view.h"

#include <algorithm>
#include <string>

#include "logic/layout.h"
#include "shell/lesson/highlight.h"

namespace quelt::logic {

namespace L = layout;
using movie::Rect;
using movie::Sprite;

namespace {
Sprite bug(int color, Rect box, double rotation = 0) {
  Sprite s;
  s.art = "bug";
  s.code = color;
  s.box = box;
  s.rotation = rotation;
  return s;
}

// Board coordinates of the k-th cell of a line counted from its entry edge; k may be fractional.
void along(Side side, int line, double k, double& bx, double& by) {
  const double far = L::kCell * (kSize - 1);
  switch (side) {
    case Side::left: bx = L::kCell * k, by = L::kCell * line; break;
    case Side::right: bx = far - L::kCell * k, by = L::kCell * line; break;
    case Side::top: bx = L::kCell * line, by = L::kCell * k; break;
    case Side::bottom: bx = L::kCell * line, by = far - L::kCell * k; break;
  }
}

int index_along(Side side, int i, int j) {
  switch (side) {
    case Side::left: return i;
    case Side::right: return kSize - 1 - i;
    case Side::top: return j;
    case Side::bottom: return kSize - 1 - j;
  }
  return 0;
}

bool on_line(const Glide& g, int i, int j) {
  if (!g.active) return false;
  return (g.side == Side::left || g.side == Side::right) ? j == g.line : i == g.line;
}
}  // namespace

void draw_board(movie::Scene& scene, const LogicBoard& board, const Glide& glide) {
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j) {
      Sprite tile;
      tile.art = "tile";
      tile.code = board.colors()[static_cast<size_t>(board.matrix(i, j))];
      tile.box = L::cell_box(L::kCell * i, L::kCell * j);
      scene.add(tile);
    }
  const double back = 1 - glide.progress;  // how far the moving line still lags behind
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j) {
      double bx = L::kCell * i, by = L::kCell * j;
      if (on_line(glide, i, j)) {
        const int k = index_along(glide.side, i, j);
        // The new bug comes from 1.5 cells out; the others from the cell behind them.
        along(glide.side, glide.line, k == 0 ? -1.5 * back : k - back, bx, by);
      }
      scene.add(bug(board.ball(i, j), L::cell_box(bx, by), 90.0 * board.look(i, j)));
    }
}

void draw_gun(movie::Scene& scene, const board::Gun& gun, int color, double scale) {
  const auto p = gun.ring.point(gun.pos, L::kCell, L::kGunDistance);
  Sprite s;
  s.art = "gun";
  s.code = color;
  const double size = L::kCell * 1.2;
  s.box = {L::stage_x(p.x) - size / 2, L::stage_y(p.y) - size / 2, size, size};
  s.rotation = p.facing;
  scene.add(s);
  const double b = L::kCell * scale;
  scene.add(bug(color, {L::stage_x(p.x) - b / 2, L::stage_y(p.y) - b / 2, b, b}, p.facing));
}

void draw_line_highlight(movie::Scene& scene, board::Aim aim, int color) {
  movie::Shape s;
  const double half = L::kCell / 2, full = L::kCell * kSize;
  if (aim.side == Side::left || aim.side == Side::right)
    s.box = {L::stage_x(-half), L::stage_y(L::kCell * aim.line - half), full, L::kCell};
  else
    s.box = {L::stage_x(L::kCell * aim.line - half), L::stage_y(-half), L::kCell, full};
  s.stroke = lesson::highlight_color(color);
  s.stroke_width = 1;
  scene.add(s);
}

void draw_queue(movie::Scene& scene, const LogicBoard& board) {
  const auto& q = board.nextbugs();
  for (int k = 1; k <= 5 && k < static_cast<int>(q.size()); ++k)
    scene.add(bug(board.colors()[static_cast<size_t>(q[static_cast<size_t>(k)])], L::next_bug_box(k)));
  Sprite arrow;
  arrow.art = "icon";
  arrow.code = 4;
  arrow.box = L::kRotateIcon;
  scene.add(arrow);
  for (int v = 0; v < 2; ++v) {
    const Rect box = L::legend_bug_box(v);
    scene.add(bug(board.colors()[static_cast<size_t>(v)], box));
    movie::Text t;
    t.text = "× " + std::to_string(v ? board.bugs2() : board.bugs1());
    t.box = {box.x + 50, box.y + 6, 100, 30};
    t.size = 22;
    t.bold = true;
    scene.add(t);
  }
}

void step_fallers(std::vector<Faller>& fallers) {
  for (Faller& f : fallers) {
    f.x += f.vx;
    f.y += f.vy;
    f.vy += 1.6;
    f.rotation += f.spin;
    ++f.age;
  }
  std::erase_if(fallers, [](const Faller& f) { return f.y > 650 || f.age >= 30; });
}

void draw_fallers(movie::Scene& scene, const std::vector<Faller>& fallers) {
  for (const Faller& f : fallers) {
    Sprite s = bug(f.color, {f.x - L::kCell / 2, f.y - L::kCell / 2, L::kCell, L::kCell}, f.rotation);
    s.alpha = std::max(0.0, 1.0 - f.age / 30.0);
    scene.add(s);
  }
}

}  // namespace quelt::logic
