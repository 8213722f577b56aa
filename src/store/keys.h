#pragma once
// Where the store keeps things: the key paths under the player's registry and the mode words that
// name per-mode values and tables.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace quelt::store {

inline constexpr std::string_view kVendorKey = "Software\\Glimmerfen";
inline constexpr std::string_view kRootKey = "Software\\Glimmerfen\\Quelt";
inline constexpr std::string_view kPlayersKey = "Software\\Glimmerfen\\Quelt\\Players";
inline constexpr std::string_view kHighScoreKey = "Software\\Glimmerfen\\Quelt\\High Score";

// The name of a deleted player's record.
inline constexpr std::string_view kDeleted = "deleted";

// "Players\Player N", N from 1.
std::string player_key(int32_t number);

// What the registry is told of the store's keys: the player records are read from 1 until one is
// missing, so a record a damaged store lost is made again as a deleted one.
const registry::Options& registry_options();

// "Adventure", "Speed", "Logic" for game types 0, 1, 2; nothing for any other game type.
std::optional<std::string_view> mode_word(int32_t game_type);

}  // namespace quelt::store
