#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/registry/registry.h"

namespace quelt::registry {

std::filesystem::path default_store_file() {
  std::filesystem::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    data = xdg;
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
