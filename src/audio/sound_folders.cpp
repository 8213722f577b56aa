#include "audio/sound_folders.h"

#include <SDL.h>

namespace quelt::audio {

namespace {

bool is_file(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::vector<std::filesystem::path> game_data_folders() {
  std::vector<std::filesystem::path> folders;
  if (char* base = SDL_GetBasePath()) {
    folders.emplace_back(base);
    SDL_free(base);
  }
  folders.emplace_back(QUELT_INSTALL_DATADIR);
  return folders;
}

std::string find_sound_file(const std::string& relative, const std::vector<std::filesystem::path>& data_folders) {
  if (is_file(relative)) return relative;
  for (const auto& folder : data_folders)
    if (is_file(folder / relative)) return (folder / relative).string();
  return relative;
}

}  // namespace quelt::audio
