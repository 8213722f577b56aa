#pragma once
// What every screen, game and lesson reaches through the root of the movie: the runtime, the
// cue functions, the widgets and the way back to the main frame.

#include <memory>
#include <string>

#include "platform/movie/movie.h"
#include "platform/movie/ui.h"

namespace quelt::shell {

class Shell {
 public:
  virtual ~Shell() = default;

  virtual movie::MovieRuntime& rt() = 0;
  virtual movie::Ui& ui() = 0;

  // The cue functions of the root.
  virtual void snd(const std::string& cue) = 0;
  virtual void sndstop(const std::string& cue) = 0;
  virtual void music(const std::string& name) = 0;
  virtual void musicstop(const std::string& name) = 0;

  // Sends the root to a labelled frame: "main", "logic_game", "adventure_game", "endless_game".
  virtual void goto_frame(const std::string& label) = 0;
};

// A game's clip, which replaces the menu clip on its game frame.
class GameClip {
 public:
  virtual ~GameClip() = default;
  virtual void tick(Shell& shell) = 0;
};

}  // namespace quelt::shell
