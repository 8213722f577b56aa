#include "platform/registry/open_store.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <system_error>

namespace quelt::registry {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x51756c74;  // "Qult", set in every store we make
// Long enough for another copy of the game to finish any one command.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS key_values ("
    "  path TEXT NOT NULL COLLATE NOCASE,"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  data TEXT NOT NULL,"
    "  PRIMARY KEY (path, name)) WITHOUT ROWID;";

enum class Verdict { ours, stranger, failed };

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool make_schema(sqlite3* db) {
  std::string mark = "PRAGMA application_id = " + std::to_string(kApplicationId);
  return exec(db, kSchema) && exec(db, mark.c_str());
}

// The first column of the first row, or nothing when the query fails.
std::optional<std::string> query_one(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::optional<std::string> result;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      result = text ? text : "";
    } else if (rc == SQLITE_DONE) {
      result = "";
    }
  }
  sqlite3_finalize(stmt);
  return result;
}

bool is_damage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// Decides whether the open file is a store of ours, making it one when it is empty. Runs under the
// write lock, so two copies starting at once set a fresh store up once.
Verdict adopt(sqlite3* db, bool read_only, std::string& reason) {
  auto verdict = [&]() {
    if (!exec(db, read_only ? "BEGIN" : "BEGIN IMMEDIATE"))
      return is_damage(sqlite3_errcode(db)) ? Verdict::stranger : Verdict::failed;
    auto check = query_one(db, "PRAGMA quick_check(1)");
    if (!check) return is_damage(sqlite3_errcode(db)) ? Verdict::stranger : Verdict::failed;
    if (*check != "ok") return Verdict::stranger;
    auto id = query_one(db, "PRAGMA application_id");
    auto tables = query_one(db, "SELECT count(*) FROM sqlite_schema");
    if (!id || !tables) return Verdict::failed;
    if (*id == std::to_string(kApplicationId)) {
      auto ours = query_one(
          db, "SELECT count(*) FROM sqlite_schema WHERE name IN ('keys', 'key_values')");
      return ours == "2" ? Verdict::ours : Verdict::stranger;
    }
    if (*id != "0" || *tables != "0") return Verdict::stranger;
    if (read_only) {
      reason = "the file is empty and read-only";
      return Verdict::failed;
    }
    return make_schema(db) ? Verdict::ours : Verdict::failed;
  }();
  if (verdict == Verdict::failed && reason.empty()) reason = sqlite3_errmsg(db);
  if (verdict == Verdict::ours && !exec(db, "COMMIT")) {
    reason = sqlite3_errmsg(db);
    verdict = Verdict::failed;
  }
  if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
  return verdict;
}

// Renames `from` to `to` unless `to` exists: a file moved aside never replaces another.
bool rename_no_replace(const fs::path& from, const fs::path& to, std::error_code& ec) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  ec = std::error_code(errno, std::generic_category());
  return false;
}

// Moves the file (with any journal SQLite left beside it, which must not be replayed into the
// fresh store) to the first free name "<file>.broken", "<file>.broken-2", ...
std::optional<fs::path> move_aside(const fs::path& file, std::string& reason) {
  std::error_code ec;
  for (int n = 1; n <= 100; ++n) {
    fs::path aside = file;
    aside += n == 1 ? ".broken" : ".broken-" + std::to_string(n);
    if (rename_no_replace(file, aside, ec)) {
      for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += suffix;
        to += suffix;
        std::error_code ignored;
        if (fs::exists(from, ignored)) rename_no_replace(from, to, ignored);
      }
      return aside;
    }
    if (ec != std::errc::file_exists) break;
  }
  reason = ec.message();
  return std::nullopt;
}

// An empty store that answers reads and refuses writes.
void open_empty(Registry::Impl& impl, const std::string& reason) {
  std::cerr << "quelt: cannot open the store " << impl.file.string() << " (" << reason
            << "); nothing will be stored this run\n";
  sqlite3_open_v2(":memory:", &impl.db, SQLITE_OPEN_READWRITE, nullptr);
  make_schema(impl.db);
  exec(impl.db, "PRAGMA query_only = 1");
  impl.read_only = true;
  impl.unwritable_reason = reason;
}

}  // namespace

void open_store(Registry::Impl& impl) {
  std::string reason;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code folder;
    fs::create_directories(impl.file.parent_path(), folder);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(impl.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
      reason = folder ? "its folder cannot be made: " + folder.message() : sqlite3_errmsg(db);
      sqlite3_close(db);
      return open_empty(impl, reason);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    bool read_only = sqlite3_db_readonly(db, "main") == 1;
    Verdict verdict = adopt(db, read_only, reason);
    if (verdict == Verdict::ours) {
      // Commits append to the write-ahead log without waiting for the disk, so a command costs
      // the same on a slow or busy disk; a command still lands whole or not at all, also when
      // the game is killed. A power cut may lose the last commands, never the store.
      if (!read_only) {
        exec(db, "PRAGMA journal_mode = WAL");
        exec(db, "PRAGMA synchronous = NORMAL");
      }
      impl.db = db;
      impl.read_only = read_only;
      if (read_only) impl.unwritable_reason = "the file is read-only";
      return;
    }
    sqlite3_close(db);
    if (verdict == Verdict::failed) return open_empty(impl, reason);

    auto aside = move_aside(impl.file, reason);
    if (!aside)
      return open_empty(impl, "it is not a Quelt store and cannot be moved aside: " + reason);
    std::cerr << "quelt: " << impl.file.string() << " is not a Quelt store; moved it to "
              << aside->string() << " and started a fresh store\n";
  }
  open_empty(impl, "a fresh store could not be started");
}

}  // namespace quelt::registry
