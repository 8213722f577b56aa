#include "platform/audiolib/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quelt::audiolib {

std::optional<std::vector<char>> read_file_bytes(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace quelt::audiolib
