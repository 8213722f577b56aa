#pragma once
// What spares a still screen its drawing: a drawer whose picture nothing has changed since the
// last frame keeps that picture instead of drawing it again item by item.
//
// A picture is fed by the runtime (the input, the root variables: MovieRuntime::changes) and by
// the drawer's own state. The drawer sums up the part of its state that changes by itself, frame
// after frame without the player (a bug fidgeting, a gun turning, a shot on its way), as its
// `look`: a number that stays the same while nothing of that kind moves and differs on every frame
// while something does. Everything else a drawer shows must change only with the input or a root
// variable, or on a frame whose look differs.

#include <cstdint>
#include <functional>

#include "platform/movie/movie.h"

namespace quelt::movie {

// Keeps the last frame's picture for this one. A debug build draws it with `draw` all the same and
// stops if the two differ: a drawer that keeps a picture that changed would leave a stale screen.
void keep_picture(MovieRuntime& rt, const std::function<void()>& draw);

class PictureMemo {
 public:
  // The last frame's picture is the one this memo saw drawn, nothing in the runtime changed since
  // and `look` is the same.
  bool stands(const MovieRuntime& rt, long look) const {
    return frame_ == rt.frame() - 1 && changes_ == rt.changes() && look_ == look;
  }

  // Draws this frame's picture with `draw`, or keeps the last frame's when it stands.
  void show(MovieRuntime& rt, long look, const std::function<void()>& draw);

  // The next show draws, whatever happened: for a drawer that is replaced by another.
  void forget() { frame_ = kNever; }

 private:
  static constexpr long kNever = -2;
  long frame_ = kNever;  // the frame that last showed this memo's picture
  uint64_t changes_ = 0;
  long look_ = 0;
};

}  // namespace quelt::movie
