#pragma once
// Where the sound set is found. The current folder comes first, as it always has; but a game
// started from anywhere else (a desktop menu, another folder) would lose all its sound, so the
// game's own folders are tried after it. The set is taken whole from one folder: a file missing
// there is missing, never made up from another folder's set.

#include <filesystem>
#include <string>
#include <vector>

namespace quelt::audio {

// The folders after the current one that may hold "Music/" and "Sounds/": the executable's own
// folder (the build tree), then the installed data folder beside it ("../share/quelt").
std::vector<std::filesystem::path> game_data_folders();

// The first of the current folder (given back empty, so the sounds keep their relative paths) and
// `data_folders` that holds a "Music" or "Sounds" folder; the current folder when none does.
std::filesystem::path choose_sound_folder(const std::vector<std::filesystem::path>& data_folders);

}  // namespace quelt::audio
