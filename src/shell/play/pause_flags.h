#pragma once
// The requests to pause and to go back that every screen takes here for the frame: the host's
// "escape_downed" (Escape was pressed) and "deactivated" (the window lost the focus, or a gamepad
// was pulled out), each "true" until the movie sets it back, and the gamepad's Start and B on the
// frame they go down. Which a screen acts on and which it sets back is its own rule.

#include "platform/movie/movie.h"

namespace quelt::play {

class PauseFlags {
 public:
  // Reads them all as they stand on this frame.
  explicit PauseFlags(movie::MovieRuntime& rt);

  bool escape() const { return escape_; }
  bool deactivated() const { return deactivated_; }
  // The pad's Start: it pauses a game and resumes it as Escape does.
  bool start() const { return start_; }
  // The pad's B: a step back, as Escape is on the menus' screens and pages.
  bool back() const { return back_; }
  // Whatever opens a game's pause menu.
  bool any() const { return escape_ || deactivated_ || start_; }

  void reset_escape();
  // Sets back the variable that stands: Escape when both do.
  void reset_cause();
  // Sets back both, whether they stood or not.
  void reset_both();

 private:
  movie::MovieRuntime& rt_;
  bool escape_, deactivated_, start_, back_;
};

}  // namespace quelt::play
