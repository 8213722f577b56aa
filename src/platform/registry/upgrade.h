#pragma once
// Bringing a store of an older schema version up to the one this game writes.

#include <sqlite3.h>

#include <optional>
#include <string>

namespace quelt::registry {

// Rewrites the store open in `db`, which passed its check, in this version's tables, inside the
// transaction the caller holds (so it lands whole or not at all). What failed, or nothing.
std::optional<std::string> upgrade_schema(sqlite3* db);

}  // namespace quelt::registry
