#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "platform/registry/registry.h"

namespace quelt::registry {

namespace {

// A data folder that is a file leaves nowhere to store; the store's own message names the file
// it could not make, this one the setting to mend.
void warn_unless_folder(const std::filesystem::path& data) {
  std::error_code ec;
  if (std::filesystem::exists(data, ec) && !std::filesystem::is_directory(data, ec))
    std::cerr << "quelt: XDG_DATA_HOME is " << data.string()
              << ", which is not a folder: set it to a folder, or unset it to keep the game's data in "
                 "~/.local/share/quelt\n";
}

}  // namespace

// The XDG base-directory rules: a relative XDG_DATA_HOME is ignored like an empty one.
std::filesystem::path default_store_file() {
  std::filesystem::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    data = xdg;
    warn_unless_folder(data);
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : ".";
    }
    data = std::filesystem::path(home) / ".local" / "share";
  }
  return data / "quelt" / "registry.sqlite";
}

}  // namespace quelt::registry
