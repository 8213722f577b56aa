#include "board/line_outline.h"

#include "board/highlight.h"

namespace quelt::board {

void draw_outline(movie::Scene& scene, const Placement& at, int n, Aim aim, int code) {
  movie::Shape s;
  const double half = at.cell / 2 * at.scale, full = at.cell * n * at.scale;
  if (aim.side == Side::left || aim.side == Side::right)
    s.box = {at.stage_x(0) - half, at.stage_y(at.cell * aim.line) - half, full, 2 * half};
  else s.box = {at.stage_x(at.cell * aim.line) - half, at.stage_y(0) - half, 2 * half, full};
  s.stroke = highlight_color(code);
  s.stroke_width = 1;
  scene.add(s);
}

}  // namespace quelt::board
