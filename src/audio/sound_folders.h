#pragma once
// Where the sound folders are found. The current folder comes first, as it always has; but a
// game started from anywhere else (a desktop menu, another folder) would lose all its sound,
// so the game's own data folder is tried after it.

#include <filesystem>
#include <string>
#include <vector>

namespace quelt::audio {

// The folders beside the current one that may hold "Music/" and "Sounds/": the executable's
// own folder (the build tree), then the installed data folder.
std::vector<std::filesystem::path> game_data_folders();

// `relative` ("Sounds/16_Go.ogg") in the current folder when a file is there, else in the
// first data folder that has it; when none has it, `relative` itself, which then fails to load.
std::string find_sound_file(const std::string& relative, const std::vector<std::filesystem::path>& data_folders);

}  // namespace quelt::audio
