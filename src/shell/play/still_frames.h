#pragma once
// What spares a game clip's frames their work while nothing changes. Such a frame acts (its
// widgets, then the game itself), then draws its whole picture afresh from what the game holds
// (act_then_redraw). The picture thus follows from what the game holds, the runtime's input and
// root variables, and the movie's frame where something moves by itself:
//
// - when the last frame left the game as the one before it did and nothing came in since, none
//   of the widgets can act (they act only on the player's input and the root variables), so they
//   are not run;
// - when this frame too left the game as the last one did, the last picture is kept without
//   drawing it, unless drawing it read the movie's frame (MovieRuntime::frame_reads).
//
// What the game holds is compared whole with the last frame's (LastFrame), so nothing it holds can
// be left out of the question.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/movie/movie.h"
#include "platform/movie/ui.h"

namespace quelt::play {

// A value as the last frame left it, to tell whether this frame changed it.
template <class T>
class LastFrame {
 public:
  // True when `now` is not the value it was last given, or on the first call; remembers `now`.
  bool changed(const T& now) {
    if (last_ && *last_ == now) return false;
    last_ = now;
    return true;
  }

 private:
  std::optional<T> last_;
};

class StillFrames {
 public:
  // First thing in a frame: whether its widgets may act.
  bool widgets_act(const movie::MovieRuntime& rt);
  // Once the frame has acted, `changed` telling whether it changed what the game holds: the last
  // picture is kept, or `redraw` draws the frame's, in which the widgets are only drawn. A picture
  // drawn as the last one was is kept all the same, so that nothing is drawn to the screen again.
  void show(movie::Ui& ui, movie::MovieRuntime& rt, bool changed, const std::function<void()>& redraw);

 private:
  static constexpr long kNever = -2;
  long frame_ = kNever;  // the last frame shown here
  bool same_ = false;    // it left the game as the frame before it did
  uint64_t begun_ = 0;   // the runtime's changes as it began
  uint64_t shown_ = 0;   // ... and as it showed its picture
  bool moves_ = true;    // the picture shown read the movie's frame
};

}  // namespace quelt::play
