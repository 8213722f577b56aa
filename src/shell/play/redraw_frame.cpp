/*
 * Runs a frame in two passes: first an act, which may change state and whose drawing is then cut
 * out of the scene, and after it a redraw with the Ui in redraw mode, which shows the state as
 * changed. The overloads differ in how the second picture comes about: by a direct call, through a
 * memo given `look`, or through StillFrames told whether something changed.
 */
#include "shell/play/redraw_frame.h"

namespace quelt::play {

// The result holds both arguments by reference, so it must not be called once either is gone.
std::function<void()> as_redraw(movie::Ui& ui, const std::function<void()>& redraw) {
  return [&ui, &redraw] {
    ui.set_redraw(true);
    redraw();
    ui.set_redraw(false);
  };
}

namespace {

// Runs `act`; true when it asks for the redraw, its drawing then gone.
bool act_first(movie::Scene& scene, const std::function<bool()>& act) {
  auto& items = scene.items;
  const size_t mark = items.size();
  if (!act()) return false;
  // Only what `act` added goes: with 5 items before it and 9 after, items 5 to 8 are erased and
  // the first 5 stay.
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(mark), items.end());
  return true;
}

}  // namespace

void act_then_redraw(movie::Ui& ui, movie::Scene& scene, const std::function<bool()>& act,
                     const std::function<void()>& redraw) {
  if (act_first(scene, act)) as_redraw(ui, redraw)();
}

void act_then_redraw(movie::Ui& ui, movie::MovieRuntime& rt, movie::PictureMemo& memo, const std::function<bool()>& act,
                     const std::function<long()>& look, const std::function<void()>& redraw) {
  if (act_first(rt.scene(), act)) memo.show(rt, look(), as_redraw(ui, redraw));
}

void act_then_redraw(movie::Ui& ui, movie::MovieRuntime& rt, StillFrames& still, const std::function<void()>& act,
                     const std::function<bool()>& changed, const std::function<void()>& redraw) {
  act_first(rt.scene(), [&] {
    act();
    return true;
  });
  // `changed` is asked only after the act has run, so its answer can take in what the act did.
  still.show(ui, rt, changed(), redraw);
}

void keep_if_unchanged(movie::MovieRuntime& rt) {
  if (rt.scene() == rt.last_picture()) rt.keep_picture();
}

bool keep_still_frame(movie::Ui& ui, movie::MovieRuntime& rt, movie::PictureMemo& memo, long look,
                      const std::function<void()>& redraw) {
  // On false nothing has been skipped or drawn, and the caller still has its frame to run.
  if (!memo.stands(rt, look)) return false;
  ui.skip_frame();
  memo.show(rt, look, as_redraw(ui, redraw));
  return true;
}

}  // namespace quelt::play
