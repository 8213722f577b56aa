/*
 * Gives a run a database in memory when the store file cannot be written or had at all, or when
 * none is wanted. open_in_memory reads the file through its own connection, trying an exact copy
 * first and a salvage of what still reads second. open_nothing and open_scratch start from an
 * empty schema instead. The outcome is left in impl.db, with impl.state telling the cases apart.
 */
#include "platform/registry/memory_store.h"

#include <iostream>

#include "platform/registry/salvage.h"
#include "platform/registry/schema.h"
#include "platform/registry/store_files.h"
#include "platform/registry/upgrade.h"

namespace quelt::registry {
namespace {

constexpr const char* kNothingStored = "nothing of this run will be stored";

sqlite3* fresh_memory() {
  sqlite3* db = nullptr;
  open_connection(":memory:", &db, SQLITE_OPEN_READWRITE);
  return db;
}

// An exact copy of the store open in `file` (of our version or an older one, brought up to date).
bool copy_whole(sqlite3* file, sqlite3* memory, int version) {
  sqlite3_backup* backup = sqlite3_backup_init(memory, "main", file, "main");
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  // Finishing a null backup reports SQLITE_OK, so a failed init shows only in copied.
  if (sqlite3_backup_finish(backup) != SQLITE_OK || !copied) return false;
  // A newer version also passes here and is kept exactly as copied.
  if (version >= kSchemaVersion) return true;
  // Only the copy in memory is upgraded; the file keeps its old version.
  const bool upgraded = exec(memory, "BEGIN") && !upgrade_schema(memory) && exec(memory, "COMMIT");
  if (!upgraded) exec(memory, "ROLLBACK");
  return upgraded;
}

}  // namespace

void open_in_memory(Registry::Impl& impl, const Options& options, const std::string& why) {
  std::string reason;
  sqlite3* file = open_for_reading(impl.file, reason);
  if (!file) return open_nothing(impl, "it cannot be read: " + reason + "; and " + why);
  impl.db = fresh_memory();
  impl.state = State::read_only;
  const std::string head = "quelt: the store " + impl.file.string();

  const auto check = query_one(file, "PRAGMA quick_check(1)");
  const auto id = query_one(file, "PRAGMA application_id");
  const auto tables = query_one(file, "SELECT count(*) FROM sqlite_schema");
  const auto version = schema_version(file);
  // copy_whole comes last because it alone writes to impl.db, and it needs the version to be
  // known.
  if (check == "ok" && id == std::to_string(kApplicationId) && version && copy_whole(file, impl.db, *version)) {
    std::cerr << head << " can only be read (" << why << "); it is read as it stands, and " << kNothingStored << '\n';
    sqlite3_close(file);
    return;
  }
  sqlite3_close(impl.db);  // with whatever a copy that failed left in it
  impl.db = fresh_memory();
  make_schema(impl.db);
  if (check == "ok" && id == "0" && tables == "0") {
    std::cerr << head << " is empty and can only be read (" << why << "); " << kNothingStored << '\n';
  } else if (const Salvage found = salvage(file, impl.file, options); found.any) {
    write_fresh(impl.db, found.rebuilt.records);
    std::cerr << head << " is damaged and can only be read (" << why << "); read " << found.account << ", and "
              << kNothingStored << '\n';
  } else {
    std::cerr << head << " is not a Quelt store and cannot be replaced (" << why << "); " << kNothingStored << '\n';
  }
  sqlite3_close(file);
}

void open_nothing(Registry::Impl& impl, const std::string& why) {
  std::cerr << "quelt: cannot open the store " << impl.file.string() << " (" << why << "); " << kNothingStored << '\n';
  open_scratch(impl);
  // This must follow open_scratch, which sets State::ok.
  impl.state = State::none;
}

void open_scratch(Registry::Impl& impl) {
  impl.db = fresh_memory();
  make_schema(impl.db);
  impl.state = State::ok;
}

}  // namespace quelt::registry
