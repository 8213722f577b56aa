#pragma once
// The host's two requests to pause: "escape_downed" (Escape was pressed) and "deactivated" (the
// window lost the focus). Each stays "true" until the movie sets it back. Every screen takes them
// here for the frame; which it acts on and which it sets back is its own rule.

#include "platform/movie/movie.h"

namespace quelt::play {

class PauseFlags {
 public:
  // Reads both as they stand on this frame.
  explicit PauseFlags(movie::MovieRuntime& rt);

  bool escape() const { return escape_; }
  bool deactivated() const { return deactivated_; }
  bool any() const { return escape_ || deactivated_; }

  void reset_escape();
  // Sets back the one that stands: Escape when both do.
  void reset_cause();
  // Sets back both, whether they stood or not.
  void reset_both();

 private:
  movie::MovieRuntime& rt_;
  bool escape_, deactivated_;
};

}  // namespace quelt::play
