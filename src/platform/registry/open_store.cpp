#include "platform/registry/open_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/registry/salvage.h"
#include "platform/registry/schema.h"

namespace quelt::registry {
namespace {

namespace fs = std::filesystem;

// Makes the folders of `folder` that are missing, each readable by its owner only, as the
// desktop's rules for a user's data folders ask; folders that are there are left as they are.
void make_private_folders(const fs::path& folder, std::error_code& error) {
  fs::path path;
  for (const fs::path& part : folder) {
    path /= part;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
      error.assign(errno, std::generic_category());
      return;
    }
  }
}

// Long enough for another copy of the game to finish any one command.
constexpr int kBusyTimeoutMs = 5000;

enum class Verdict { ours, stranger, failed };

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
      auto ours = query_one(db, "SELECT count(*) FROM sqlite_schema WHERE name IN ('keys', 'key_values')");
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

fs::path with_suffix(fs::path file, const std::string& suffix) { return file += suffix; }

// Moves `from` (with any journal SQLite left beside it, which must not be replayed into the
// fresh store) to the first free name "<file>.broken", "<file>.broken-2", ...
std::optional<fs::path> move_aside(const fs::path& from, const fs::path& file, std::string& reason) {
  std::error_code ec;
  for (int n = 1; n <= 100; ++n) {
    fs::path aside = with_suffix(file, n == 1 ? ".broken" : ".broken-" + std::to_string(n));
    if (rename_no_replace(from, aside, ec)) {
      for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(with_suffix(from, suffix), ignored))
          rename_no_replace(with_suffix(from, suffix), with_suffix(aside, suffix), ignored);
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

// Why the store cannot be written in place, or nothing when it can. Asked of the system for the
// process's own rights, so it also holds for a read-only file system, where root cannot write.
std::optional<std::string> write_blocker(const fs::path& file) {
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return "its folder cannot be written: " + std::string(std::strerror(errno));
  if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return "the file cannot be written: " + std::string(std::strerror(errno));
  return std::nullopt;
}

// "file:" URI of the path, with the characters a URI gives meaning to escaped.
std::string file_uri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + query;
}

// Salvages a damaged store into a fresh file beside it and puts that in its place, the damaged
// file going to "<file>.broken...". The fresh file is written whole, in one transaction, before
// the damaged one moves, so no moment holds the kept records only in memory. False when nothing
// of the file is ours or the salvage cannot be written; the damaged file is then moved aside as a
// stranger's would be.
bool replace_with_salvage(const fs::path& file, std::string& reason) {
  sqlite3* damaged = nullptr;
  sqlite3_open_v2(file.c_str(), &damaged, SQLITE_OPEN_READONLY, nullptr);
  Salvage salvage = read_what_reads(damaged);
  sqlite3_close(damaged);
  if (!salvage.readable) return false;

  fs::path fresh = with_suffix(file, ".salvage");
  std::error_code ec;
  if (fs::exists(fresh, ec) && !move_aside(fresh, fresh, reason)) return false;
  sqlite3* db = nullptr;
  bool made = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              make_schema(db) && copy_salvage(db, salvage);
  sqlite3_close(db);
  if (!made) {
    reason = "the kept records could not be written";
    fs::remove(fresh, ec);  // only ever a partial copy of what the damaged file still holds
    fs::remove(with_suffix(fresh, "-journal"), ec);
    return false;
  }
  auto aside = move_aside(file, file, reason);
  if (aside && !rename_no_replace(fresh, file, ec)) {
    reason = "the kept records stay in " + fresh.string() + ": " + ec.message();
    return false;
  }
  if (!aside) return false;
  std::cerr << "quelt: the store " << file.string() << " is damaged; kept the " << salvage.keys.size() << " keys and "
            << salvage.values.size() << " values that still read in a fresh store and moved the damaged file to "
            << aside->string() << '\n';
  return true;
}

// A damaged store that cannot be written: what still reads of it is kept in memory for this run.
void open_salvage_in_memory(Registry::Impl& impl, const std::string& why, const Salvage& salvage) {
  sqlite3_open_v2(":memory:", &impl.db, SQLITE_OPEN_READWRITE, nullptr);
  make_schema(impl.db);
  copy_salvage(impl.db, salvage);
  exec(impl.db, "PRAGMA query_only = 1");
  impl.read_only = true;
  impl.unwritable_reason = why;
  std::cerr << "quelt: the store " << impl.file.string() << " is damaged and can only be read (" << why
            << "); read the " << salvage.keys.size() << " keys and " << salvage.values.size()
            << " values that still read, and nothing will be stored this run\n";
}

// A store that can be read but not written: opened read-only, answering reads from what is
// stored. When SQLite cannot share the file with other readers (a write-ahead-log store whose
// folder cannot take the shared index), it reads the file as it is, without locks: nobody can
// write it there either.
void open_read_only(Registry::Impl& impl, const std::string& why) {
  std::string reason;
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(file_uri(impl.file, query).c_str(), &db, flags, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, kBusyTimeoutMs);
      reason.clear();
      Verdict verdict = adopt(db, true, reason);
      if (verdict == Verdict::ours) {
        impl.db = db;
        impl.read_only = true;
        impl.unwritable_reason = why;
        std::cerr << "quelt: the store " << impl.file.string() << " can only be read (" << why
                  << "); nothing will be stored this run\n";
        return;
      }
      if (verdict == Verdict::stranger) {
        Salvage salvage = read_what_reads(db);
        sqlite3_close(db);
        if (salvage.readable) return open_salvage_in_memory(impl, why, salvage);
        return open_empty(impl, "it is not a Quelt store, and " + why);
      }
    }
    if (reason.empty()) reason = sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  open_empty(impl, reason);
}

}  // namespace

void open_store(Registry::Impl& impl) {
  std::string reason;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code folder;
    make_private_folders(impl.file.parent_path(), folder);
    std::error_code ignored;
    if (auto blocker = write_blocker(impl.file)) {
      if (fs::exists(impl.file, ignored)) return open_read_only(impl, *blocker);
      return open_empty(impl, *blocker);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(impl.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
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
    if (replace_with_salvage(impl.file, reason)) continue;

    auto aside = move_aside(impl.file, impl.file, reason);
    if (!aside) return open_empty(impl, "it is not a Quelt store and cannot be moved aside: " + reason);
    std::cerr << "quelt: " << impl.file.string() << " is not a Quelt store; moved it to " << aside->string()
              << " and started a fresh store\n";
  }
  open_empty(impl, "a fresh store could not be started");
}

}  // namespace quelt::registry
