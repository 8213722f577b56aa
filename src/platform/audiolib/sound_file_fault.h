#pragma once
// Why a sound file cannot be used, in words a player can act on: the loaders only say that it
// cannot.

#include <optional>
#include <string>

namespace quelt::audiolib {

enum class SoundFileKind { Music, Sample };

// "missing", "empty", "not Ogg Vorbis", "truncated", "not a module", ...; nothing when the file
// would load.
std::optional<std::string> sound_file_fault(const std::string& path, SoundFileKind kind);

}  // namespace quelt::audiolib
