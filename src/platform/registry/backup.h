#pragma once
// The one backup of the store, kept beside it and taken at each start whose store passes its
// check: what a damaged store is rebuilt from, where its own pages no longer read.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quelt::registry {

// "<store>.backup".
std::filesystem::path backup_file(const std::filesystem::path& store);

// Copies the store open in `source` (in the read transaction it is in, if any) to a fresh file
// beside the backup, made durable, then put in the backup's place in one rename, so the backup
// is always a whole one. Gives why it failed, or nothing.
std::optional<std::string> take_backup(sqlite3* source, const std::filesystem::path& store);

}  // namespace quelt::registry
