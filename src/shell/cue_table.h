#pragma once
// Which file of the sound bank each cue plays, and which track of the music module each music
// name selects.

#include <string>
#include <string_view>

namespace quelt::shell {

// The module that holds all the music, kept looping by the host.
inline constexpr const char* kMusicFile = "Music.mo3";

// The 29 cue names and their files, paired by position, exactly as the sound bank names them.
struct CuePair {
  const char* cue;
  const char* file;
};
extern const CuePair kCuePairs[29];

// The track command of a music name (without its extension), or nullptr for a name outside the
// music table.
const char* music_track_command(std::string_view music_name);

}  // namespace quelt::shell
