#pragma once
// The player's hands on a board, whichever they play with. The aim: the pointer, or an aim point
// of the keys and the pad, an entry of the ring round the board that Left and Right step
// anticlockwise and clockwise (wrapping) and Up and Down turn to the same line on the opposite
// side, a held key repeating as MovieRuntime::acts repeats it. The point stands 1.5 cells outside
// the entry, where the gun fires from, so the rules choose the target from it exactly as from the
// pointer, and every test they make of where the pointer is holds there; the pointer takes the aim
// back as soon as it moves. The trigger: the left button, the game's shoot key or the pad's A,
// down when one goes down, held while any is, let go when the last comes up.

#include "board/line.h"
#include "platform/movie/movie.h"

namespace quelt::board {

// The entry `by` steps clockwise round the ring of a board of n by n (anticlockwise for by < 0).
Aim step_round(Aim a, int n, int by);
// The same line, entered from the other side.
Aim opposite(Aim a);
// Where the keys' aim at an entry stands, in the units of a board of n by n cells `cell` apart:
// 1.5 cells outside the entry, where the gun fires from.
inline Point aim_point(Aim a, int n, double cell) { return place_of(a, -1.5, n, cell); }

class Hands {
 public:
  Hands(int n, double cell, movie::Key shoot_key) : n_(n), cell_(cell), shoot_(shoot_key) {}

  // One frame: `pointer` in board units, and `current` the target the gun has now, from which the
  // keys take the aim over. The keys move the aim only while `steer` (not while the game is
  // paused).
  void frame(const movie::MovieRuntime& rt, bool pointer_moved, Point pointer, Aim current, bool steer);

  Point point() const { return point_; }  // where the aim is, in board units
  bool keyed() const { return keyed_; }   // the keys and the pad have it
  bool pressed() const { return pressed_; }
  bool released() const { return released_; }
  bool held() const { return held_; }

 private:
  int n_;
  double cell_;
  movie::Key shoot_;
  bool keyed_ = false;
  Aim aim_{};
  Point point_{};
  bool pressed_ = false, released_ = false, held_ = false;
};

}  // namespace quelt::board
