#include "platform/registry/schema.h"

namespace quelt::registry {
namespace {

// Key numbers are never used twice (AUTOINCREMENT), so a backup and the store it was taken from
// agree on every number they both hold. A key's values lie together, so a damaged page costs few
// keys; the index holds them again in the order of their names, so the values of one name (every
// player's "Name") are read in one run, not looked up key by key.
constexpr const char* kSchema =
    "CREATE TABLE keys ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  parent INTEGER NOT NULL,"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  UNIQUE (parent, name));"
    "CREATE TABLE key_values ("
    "  key INTEGER NOT NULL,"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  data TEXT NOT NULL,"
    "  PRIMARY KEY (key, name)) WITHOUT ROWID;"
    "CREATE INDEX values_by_name ON key_values (name, key, data);";

}  // namespace

int open_connection(const char* name, sqlite3** db, int flags) {
  // SQLite counts its memory under one lock for the whole process, which the keeper's thread and
  // the game's would take turns at; the count is never read. Only possible before SQLite starts.
  [[maybe_unused]] static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  return sqlite3_open_v2(name, db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool make_schema(sqlite3* db) {
  const std::string mark = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                           "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
  return exec(db, kSchema) && exec(db, mark.c_str());
}

std::optional<std::string> query_one(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::optional<std::string> result;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // Copied before finalize, which frees the column's text. The copy ends at the first NUL.
      result = text ? text : "";
    } else if (rc == SQLITE_DONE) {
      result = "";
    }
  }
  sqlite3_finalize(stmt);
  return result;
}

// Other failures, such as a locked file, do not count as damage.
bool is_damage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

std::optional<int> schema_version(sqlite3* db) {
  auto version = query_one(db, "PRAGMA user_version");
  if (!version) return std::nullopt;
  const int n = std::stoi(*version);
  return n == 0 ? 1 : n;
}

}  // namespace quelt::registry
