#pragma once
// Where the sound set is found. The current folder comes first, as it always has; but a game
// started from anywhere else (a desktop menu, which starts programs in the home folder, or
// another folder) would lose all its sound, so the game's own folders are tried after it. A
// folder is taken only when it holds the whole set: the "Music" and "Sounds" folders a home
// folder has of its own never hide the game's. The set is taken from one folder, never made up
// from several.

#include <filesystem>
#include <vector>

namespace quelt::audio {

// The folders after the current one that may hold "Music/" and "Sounds/": the executable's own
// folder (the build tree), then the installed data folder beside it ("../share/quelt").
std::vector<std::filesystem::path> game_data_folders();

// The first of the current folder and `data_folders` that holds every file of the sound table;
// when none does, the first that holds any of them, whose missing files then fail to load as
// missing; the current folder when none holds one. The current folder is given back empty, so
// that the sounds keep their relative paths.
std::filesystem::path choose_sound_folder(const std::vector<std::filesystem::path>& data_folders);

}  // namespace quelt::audio
