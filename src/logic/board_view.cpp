/*
 * Turns the state of the logic board into sprites and texts added to a scene, changing nothing in
 * the board itself. Cells hold colour numbers, while the target and the queue hold values 0 or 1
 * that must go through the level's colour pair first.
 */
#include "logic/board_view.h"

#include <string>

#include "logic/layout.h"

namespace quelt::logic {

namespace L = layout;
using movie::Rect;
using movie::Sprite;

namespace {
Sprite bug(int color, Rect box, double rotation = 0) { return movie::sprite("bug", color, box, 0, rotation); }
}  // namespace

void draw_board(movie::Scene& scene, const LogicBoard& board, const board::Glide& glide, bool peek) {
  // All tiles are added before the first bug, so a bug gliding between cells is not followed by a
  // neighbour's tile.
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j) {
      const int colour = board.colors()[static_cast<size_t>(board.matrix(i, j))];
      // A line on its way shows no bug at home until it has landed.
      const bool home = !glide.moves({i, j}) && board.ball(i, j) == colour;
      scene.add(movie::sprite("tile", colour, L::kPlace.cell_box(L::kCell * i, L::kCell * j), home ? 1 : 0));
    }
  for (int i = 0; i < kSize; ++i)
    for (int j = 0; j < kSize; ++j) {
      const board::Point p = glide.place({i, j}, kSize, L::kCell);
      // A look counts quarter turns: 3 gives 270 degrees.
      Sprite s = bug(board.ball(i, j), L::kPlace.cell_box(p.x, p.y, board::kBugOnTile), 90.0 * board.look(i, j));
      if (peek) s.alpha = L::kPeekAlpha;
      scene.add(s);
    }
}

void draw_queue(movie::Scene& scene, const LogicBoard& board) {
  const auto& q = board.nextbugs();
  // Place 0 is the gun's bug, so the column starts at 1; a queue of four shows three.
  for (int k = 1; k <= 5 && k < static_cast<int>(q.size()); ++k)
    scene.add(bug(board.colors()[static_cast<size_t>(q[static_cast<size_t>(k)])], L::next_bug_box(k)));
  scene.add(movie::sprite("icon", 4, L::kRotateIcon));
  for (int v = 0; v < 2; ++v) {
    const Rect box = L::legend_bug_box(v);
    scene.add(bug(board.colors()[static_cast<size_t>(v)], box));
    const std::string count = "× " + std::to_string(v ? board.bugs2() : board.bugs1());
    scene.add(movie::text(count, {box.x + 50, box.y + 6, 100, 30}, 22, movie::Align::left, true));
  }
}

}  // namespace quelt::logic
