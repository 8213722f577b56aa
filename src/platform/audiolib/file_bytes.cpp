/*
 * Reads a regular file in one go, into a buffer sized beforehand.
 */
#include "platform/audiolib/file_bytes.h"

#include <filesystem>
#include <fstream>

namespace quelt::audiolib {

std::optional<std::vector<char>> read_file_bytes(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(static_cast<size_t>(size));
  // Fewer bytes than the size taken above count as a failure; an empty file gives an empty vector.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace quelt::audiolib
