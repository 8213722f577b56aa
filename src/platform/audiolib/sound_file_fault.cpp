/*
 * Finds out why a sound file is unusable by doing the real load and dropping the result, so the
 * verdict follows the loaders' own. The file system is asked for a reason only after reading has
 * failed.
 */
#include "platform/audiolib/sound_file_fault.h"

#include <filesystem>

#include "platform/audiolib/file_bytes.h"
#include "platform/audiolib/module_music.h"
#include "platform/audiolib/ogg_sample.h"

namespace quelt::audiolib {

namespace {

constexpr int kAnyRate = 22050;  // the decode is only for its verdict

std::string unreadable(const std::string& path) {
  // With an error_code, status reports failure through its result instead of throwing.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "missing";
  if (!std::filesystem::is_regular_file(status)) return "not a file";
  return "cannot be read";
}

}  // namespace

std::optional<std::string> sound_file_fault(const std::string& path, SoundFileKind kind) {
  auto bytes = read_file_bytes(path);
  if (!bytes) return unreadable(path);
  if (bytes->empty()) return "empty";
  if (kind == SoundFileKind::Music) {
    if (ModuleMusic::load(*bytes)) return std::nullopt;
    return "not a module";
  }
  std::string why;
  // decode_ogg fills why on each of its failures, so it is set whenever the next line is reached.
  if (decode_ogg(*bytes, kAnyRate, &why)) return std::nullopt;
  return why;
}

}  // namespace quelt::audiolib
