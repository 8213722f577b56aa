/*
 * Compares frame numbers and change counts twice a frame: widgets_act at its start, then show once
 * it has acted, so both must be called, in that order.
 */
#include "shell/play/still_frames.h"

#include "platform/movie/picture_memo.h"
#include "shell/play/redraw_frame.h"

namespace quelt::play {

bool StillFrames::widgets_act(const movie::MovieRuntime& rt) {
  const bool quiet = frame_ == rt.frame() - 1 && same_ && begun_ == rt.changes();
  // Taken as the frame begins, so a change made while it acts wakes the widgets again next frame.
  begun_ = rt.changes();
  return !quiet;
}

void StillFrames::show(movie::Ui& ui, movie::MovieRuntime& rt, bool changed, const std::function<void()>& redraw) {
  const long frame = rt.frame();
  const uint64_t changes = rt.changes();
  same_ = frame_ == frame - 1 && !changed;
  if (same_ && shown_ == changes && !moves_) {
    movie::keep_picture(rt, as_redraw(ui, redraw));
  } else {
    const uint64_t reads = rt.frame_reads();
    as_redraw(ui, redraw)();
    moves_ = rt.frame_reads() != reads;
    keep_if_unchanged(rt);
  }
  frame_ = frame;
  shown_ = changes;
}

}  // namespace quelt::play
