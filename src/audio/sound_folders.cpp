#include "audio/sound_folders.h"

#include <SDL.h>

namespace quelt::audio {

namespace {

bool has_sound_set(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder / "Music", ec) || std::filesystem::is_directory(folder / "Sounds", ec);
}

}  // namespace

std::vector<std::filesystem::path> game_data_folders() {
  std::vector<std::filesystem::path> folders;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path executable_folder(base);
    SDL_free(base);
    folders.push_back(executable_folder);
    folders.push_back((executable_folder / ".." / "share" / "quelt").lexically_normal());
  }
  return folders;
}

std::filesystem::path choose_sound_folder(const std::vector<std::filesystem::path>& data_folders) {
  if (has_sound_set(".")) return {};
  for (const auto& folder : data_folders)
    if (has_sound_set(folder)) return folder;
  return {};
}

}  // namespace quelt::audio
