#pragma once
// A frame whose widgets change what it shows: they act first, and the frame is then drawn again
// as their actions left it, so the player never sees a state one frame late. A frame on which
// nothing that feeds the picture changed keeps the last one instead (movie::PictureMemo).

#include <functional>

#include "platform/movie/picture_memo.h"
#include "platform/movie/ui.h"
#include "shell/play/still_frames.h"

namespace quelt::play {

// `redraw` as a redraw, in which the widgets are only drawn.
std::function<void()> as_redraw(movie::Ui& ui, const std::function<void()>& redraw);

// Runs `act` with the widgets live; when it returns true, what it added to the scene is thrown
// away and `redraw` runs as a redraw, in which the widgets are only drawn.
void act_then_redraw(movie::Ui& ui, movie::Scene& scene, const std::function<bool()>& act,
                     const std::function<void()>& redraw);

// The same for a frame whose picture may stand: the redraw is left out when `memo` keeps the last
// picture. `look` is read after the widgets acted.
void act_then_redraw(movie::Ui& ui, movie::MovieRuntime& rt, movie::PictureMemo& memo, const std::function<bool()>& act,
                     const std::function<long()>& look, const std::function<void()>& redraw);

// The same for a game clip, whose picture `still` keeps while nothing changes: `act` runs (the
// widgets in it only when `still` says they may act), then `changed` tells whether it changed
// what the game holds.
void act_then_redraw(movie::Ui& ui, movie::MovieRuntime& rt, StillFrames& still, const std::function<void()>& act,
                     const std::function<bool()>& changed, const std::function<void()>& redraw);

// The end of a frame that draws its whole picture every time: a picture that comes out as the
// last frame's is kept, so that nothing is drawn to the screen again.
void keep_if_unchanged(movie::MovieRuntime& rt);

// For a frame in which nothing acts but widgets: when nothing changed since the last frame, none
// of them could act, and the last picture stands without their running at all. True when it
// stood; else the frame is the caller's to run.
bool keep_still_frame(movie::Ui& ui, movie::MovieRuntime& rt, movie::PictureMemo& memo, long look,
                      const std::function<void()>& redraw);

}  // namespace quelt::play
