/*
 * Composes player key paths, the registry options and the words that high-score table keys are
 * built from.
 */
#include "store/keys.h"

namespace quelt::store {

std::string player_key(int32_t number) { return std::string(kPlayersKey) + "\\Player " + std::to_string(number); }

const registry::Options& registry_options() {
  static const registry::Options options{{{std::string(kPlayersKey), "Player ", "Name", std::string(kDeleted)}}};
  return options;
}

// Changing a word makes table_key look elsewhere, leaving scores already stored unread.
std::optional<std::string_view> mode_word(int32_t game_type) {
  switch (game_type) {
    case 0: return "Adventure";
    case 1: return "Speed";
    case 2: return "Logic";
    default: return std::nullopt;
  }
}

}  // namespace quelt::store
