/*
 * Builds the list of folders near the executable, and picks one folder by counting how many of the
 * sound table's files each candidate holds.
 */
#include "audio/sound_folders.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "audio/sound_table.h"

namespace quelt::audio {

namespace {

// How many files of the sound table `folder` holds.
size_t sound_files_in(const std::filesystem::path& folder) {
  size_t held = 0;
  for (const SoundEntry& e : kSoundTable) {
    std::error_code ec;
    // A missing file adds 0 and throws nothing. Folder and file name are joined as text, so the
    // table's folder must bring its own slash.
    held += std::filesystem::is_regular_file(folder / (std::string(e.folder) + std::string(e.file)), ec);
  }
  return held;
}

}  // namespace

std::vector<std::filesystem::path> game_data_folders() {
  std::vector<std::filesystem::path> folders;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path executable_folder(base);
    SDL_free(base);
    folders.push_back(executable_folder);
    // Worked out on the text alone: /usr/bin/ gives /usr/share/quelt.
    folders.push_back((executable_folder / ".." / "share" / "quelt").lexically_normal());
  }
  return folders;
}

std::filesystem::path choose_sound_folder(const std::vector<std::filesystem::path>& data_folders) {
  std::vector<std::filesystem::path> candidates{{}};
  candidates.insert(candidates.end(), data_folders.begin(), data_folders.end());
  std::optional<std::filesystem::path> first_with_any;
  for (const auto& folder : candidates) {
    const size_t held = sound_files_in(folder.empty() ? "." : folder);
    if (held == kSoundTable.size()) return folder;
    // An empty path still counts as a value here, so a part held by the current folder is not
    // replaced by a later folder's part.
    if (held > 0 && !first_with_any) first_with_any = folder;
  }
  return first_with_any.value_or(std::filesystem::path());
}

}  // namespace quelt::audio
