/*
 * Adds a lesson board to the scene from back to front: the frame, the tiles, the bugs, and last
 * the bug pushed off the line. Cells and tiles are read row by row, and the board's motion decides
 * where a bug stands and how far it has faded. Nothing is changed here, so the motion must be
 * stepped elsewhere.
 */
#include "shell/lesson/board_picture.h"

#include <algorithm>

namespace quelt::lesson {

void draw_lesson_board(movie::Scene& scene, const board::Placement& at, int n, const std::vector<int>& cells,
                       const std::vector<int>& tiles, const BoardMotion& motion) {
  const double cell = at.cell;
  movie::Shape frame;
  // Cell centres lie at multiples of the cell size, so the board begins half a cell before 0. The
  // margin is 4 stage units a side: three cells of 60 at scale 1 give 188.
  frame.box = {at.stage_x(-cell / 2) - 4, at.stage_y(-cell / 2) - 4, cell * n * at.scale + 8, cell * n * at.scale + 8};
  frame.fill = {20, 30, 20, 160};
  frame.radius = 6;
  scene.add(frame);
  const board::Glide& glide = motion.gliding();
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      if (tiles.empty()) continue;
      const size_t at_cell = static_cast<size_t>(r) * n + c;
      const int tile = tiles[at_cell];
      // A bug on the gliding line is not home until it arrives, even though the cells already hold
      // the line as pushed.
      const bool home = !glide.moves({c, r}) && cells[at_cell] == tile;  // its bug is home
      scene.add(movie::sprite("tile", tile, at.cell_box(cell * c, cell * r), home ? 1 : 0));
    }
  const double bug_size = tiles.empty() ? 1 : board::kBugOnTile;
  const std::vector<int>& fading = motion.fading();
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const int code = cells[static_cast<size_t>(r) * n + c];
      if (code == 0) continue;
      const board::Point p = glide.place({c, r}, n, cell);
      const bool fades = std::find(fading.begin(), fading.end(), r * n + c) != fading.end();
      scene.add(movie::sprite("bug", code, at.cell_box(p.x, p.y, bug_size), fades ? 1 : 0, 0,
                              fades ? 1 - motion.fade_progress() : 1));
    }
  if (glide.active && motion.pushed_off() != 0) {  // the pushed-off bug slides out past the far edge and fades
    const board::Point p = glide.pushed_off(n, cell);
    scene.add(movie::sprite("bug", motion.pushed_off(), at.cell_box(p.x, p.y, bug_size), 0, 0, 1 - glide.progress));
  }
}

}  // namespace quelt::lesson
