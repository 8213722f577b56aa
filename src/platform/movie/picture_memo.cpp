#include "platform/movie/picture_memo.h"

#include <cstdio>
#include <cstdlib>

namespace quelt::movie {

namespace {

// A debug build draws the picture it keeps all the same and stops if the two differ: a drawer
// whose picture changed without its look is a fault that would leave a stale screen.
void check_kept([[maybe_unused]] MovieRuntime& rt, [[maybe_unused]] const std::function<void()>& draw) {
#ifndef NDEBUG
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

}  // namespace

void PictureMemo::show(MovieRuntime& rt, long look, const std::function<void()>& draw) {
  if (stands(rt, look)) {
    check_kept(rt, draw);
    rt.keep_picture();
  } else {
    draw();
  }
  frame_ = rt.frame();
  changes_ = rt.changes();
  look_ = look;
}

}  // namespace quelt::movie
