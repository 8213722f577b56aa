#pragma once
// The two volume settings, "Sound Volume" and "Music Volume", as text in the root key. The store
// keeps the text the movie sends and never reads it as a number.

#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace quelt::store {

inline constexpr std::string_view kSoundVolume = "Sound Volume";
inline constexpr std::string_view kMusicVolume = "Music Volume";

class Volumes {
 public:
  explicit Volumes(registry::Registry& registry) : registry_(registry) {}

  // "setSoundVolume", "setMusicVolume".
  void store(std::string_view value_name, const std::string& text);
  // For "getVolumes": the stored text, or "100" when it is missing, empty or cannot be read.
  std::string read(std::string_view value_name);

 private:
  registry::Registry& registry_;
};

// The first start: when the root key does not exist yet, makes it with both volumes at "100".
// An existing root key is left as it is, even without the volumes. A store that cannot be
// written gets one line on standard error, and start-up goes on: the game plays without storing.
void write_first_run_defaults(registry::Registry& registry);

}  // namespace quelt::store
