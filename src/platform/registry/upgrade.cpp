/*
 * Holds all records in memory before the old tables are dropped, as the new ones reuse their
 * names, then writes them back.
 */
#include "platform/registry/upgrade.h"

#include "platform/registry/salvage.h"
#include "platform/registry/schema.h"

namespace quelt::registry {

std::optional<std::string> upgrade_schema(sqlite3* db) {
  const Reading old = read_records(db);
  if (!old.readable) return "its tables cannot be read";
  std::vector<Record> records;
  for (const auto& [folded, entry] : old.entries) {
    // One incomplete key stops the upgrade before anything is dropped.
    if (!entry.whole) return "the key " + entry.path + " does not read";
    records.push_back({entry.path, entry.values});
  }
  if (!exec(db, "DROP TABLE key_values; DROP TABLE keys") || !make_schema(db)) return sqlite3_errmsg(db);
  return write_records(db, records);
}

}  // namespace quelt::registry
