/*
 * Shows the last picture again while it still stands and draws it anew otherwise; debug builds
 * draw it either way and abort if the two differ.
 */
#include "platform/movie/picture_memo.h"

#include <cstdio>
#include <cstdlib>

namespace quelt::movie {

void keep_picture(MovieRuntime& rt, [[maybe_unused]] const std::function<void()>& draw) {
  rt.keep_picture();
#ifndef NDEBUG
  // The comparison covers the whole scene, including items added before `draw`; `mark` only tells
  // the message how many those were.
  const size_t mark = rt.scene().items.size();
  draw();
  const auto& drawn = rt.scene().items;
  const auto& kept = rt.last_picture().items;
  if (drawn == kept) return;
  size_t i = 0;
  while (i < drawn.size() && i < kept.size() && drawn[i] == kept[i]) ++i;
  std::fprintf(stderr, "frame %ld kept a picture that is no longer right: item %zu of %zu differs (%zu drawn before)\n",
               rt.frame(), i, kept.size(), mark);
  std::abort();
#endif
}

void PictureMemo::show(MovieRuntime& rt, long look, const std::function<void()>& draw) {
  if (stands(rt, look)) {
    keep_picture(rt, draw);
  } else {
    draw();
  }
  frame_ = rt.frame();
  changes_ = rt.changes();
  look_ = look;
}

}  // namespace quelt::movie
