#pragma once
// The language the player chose on the options screen: the value "Language" in the root key,
// beside the two volumes, as the code its catalogue is named by ("en", "ru"). A store from before
// there was a choice has none, and gets one only when the player chooses.

#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace quelt::store {

inline constexpr std::string_view kLanguage = "Language";

class ChosenLanguage {
 public:
  explicit ChosenLanguage(registry::Registry& registry) : registry_(registry) {}

  // "setLanguage".
  void store(const std::string& code);
  // At start: the stored code as it stands, which may name no language the game speaks; empty
  // when none was ever chosen or it cannot be read. Makes no key.
  std::string read();

 private:
  registry::Registry& registry_;
};

}  // namespace quelt::store
