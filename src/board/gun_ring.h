#pragma once
// The gun that travels a ring around a square board, shared by the logic game, the lessons'
// practice guns and the adventure board: where the pointer aims it and how far it moves a frame.

#include "board/line.h"

namespace quelt::board {

// The target a pointer at (x, y) designates on a board of n by n cells of `cell` units whose
// cell (0, 0) is centred at the origin. A pointer on a diagonal goes to the top or the bottom.
Aim aim_at(double x, double y, double cell, int n);

// The ring: `per_cell` positions per cell along each side, numbered clockwise from 1 at the top
// left; for n = 10 and 5 per cell 221 positions, for 4 by 4 and 10 per cell 201, for 3 by 3 161.
class GunRing {
 public:
  constexpr GunRing(int n, int per_cell) : n_(n), k_(per_cell) {}

  constexpr int size() const { return (4 * n_ + 4) * k_ + 1; }
  int position(Aim a) const;

  // One frame of travel towards the target: 40 per cent of the way plus one position, never
  // beyond it. Returns true when the gun was already there, which is when it may shoot.
  bool step(int& pos, int target) const;

  // Where position `pos` lies, in board units (cell (0, 0) centred at the origin), for a ring
  // `dist` units outside the cell centres of the edge; and the way the gun faces, in degrees
  // (0 when it points down at the board from the top).
  struct Point {
    double x, y, facing;
  };
  Point point(int pos, double cell, double dist) const;

 private:
  int n_, k_;
};

// A gun on its ring: the target from the pointer, the travel, and whether it may shoot.
struct Gun {
  GunRing ring;
  double cell;
  int n;
  Aim target{};
  int pos = 1;
  bool ready_to_shoot = false;

  Gun(int n_cells, int per_cell, double cell_units) : ring(n_cells, per_cell), cell(cell_units), n(n_cells) {}

  // One frame with the pointer at (x, y) in board units; `hold` keeps the target (the button is
  // down).
  void frame(double x, double y, bool hold) {
    if (!hold) target = aim_at(x, y, cell, n);
    ready_to_shoot = ring.step(pos, ring.position(target));
  }
};

}  // namespace quelt::board
