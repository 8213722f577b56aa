#pragma once
// The root's cue functions: every sound effect and music change is a request to the host's
// sound bank, sent as "SelectFile", "SetVolume", "Play" and track commands.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "config/tuning_table.h"
#include "platform/movie/movie.h"

namespace quelt::shell {

class Cues {
 public:
  Cues(movie::MovieRuntime& rt, const std::optional<config::TuningTable>& vol_vars) : rt_(rt), vol_vars_(vol_vars) {}

  // Rebuilt on every arrival at the main frame, together with the set of cues played in this
  // frame; before the first arrival no cue has a file.
  void build_table();
  // Starts a frame: every cue may be sent once more.
  void new_frame() { stream_.clear(); }

  // Plays a cue once; a cue asked for twice in one frame is sent once. Silent for a cue without
  // a file and before the volume table has arrived.
  void snd(const std::string& cue);
  // Stops a cue's file; a cue without a file sends the text "undefined", which the host drops.
  void sndstop(const std::string& cue);
  // Switches the music to the named track ("Music_2.mo3") at its volume and records the name in
  // `last_music`; before the volume table has arrived it only records it.
  void music(const std::string& name);

 private:
  movie::MovieRuntime& rt_;
  const std::optional<config::TuningTable>& vol_vars_;
  std::map<std::string, std::string, std::less<>> files_;
  std::set<std::string, std::less<>> stream_;  // the cues played in this frame
};

}  // namespace quelt::shell
