#pragma once
// Whole-file reads for the sound loaders.

#include <optional>
#include <string>
#include <vector>

namespace quelt::audiolib {

// The bytes of a regular file; nothing for a missing or unreadable path or a folder.
std::optional<std::vector<char>> read_file_bytes(const std::string& path);

}  // namespace quelt::audiolib
