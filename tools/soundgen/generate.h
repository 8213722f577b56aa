#pragma once

#include <filesystem>

namespace quelt::soundgen {

// Writes Sounds/<effect>.ogg and Music/Music.mo3 under `data_dir`, making the folders as needed.
void write_all(const std::filesystem::path& data_dir);

}  // namespace quelt::soundgen
