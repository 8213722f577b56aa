#include "platform/registry/open_store.h"

#include <chrono>
#include <iostream>
#include <system_error>
#include <thread>

#include "platform/registry/keeper.h"
#include "platform/registry/memory_store.h"
#include "platform/registry/salvage.h"
#include "platform/registry/schema.h"
#include "platform/registry/store_files.h"
#include "platform/registry/upgrade.h"

namespace quelt::registry {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Long enough for another copy of the game to finish any one command.
constexpr int kBusyTimeoutMs = 5000;
// A wait shorter than this is two copies starting at once, not worth a word.
constexpr auto kQuietWait = std::chrono::milliseconds(100);

// "3 s", "0.3 s".
std::string seconds(std::chrono::milliseconds wait) {
  const auto tenths = wait.count() / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}

// The busy handler while the store is opened: waits up to the options' limit for another
// process's lock, saying so once the wait is a real one.
struct StartWait {
  const fs::path& file;
  std::chrono::milliseconds limit;
  Clock::time_point start = Clock::now();
  bool said = false;

  static int handler(void* self, int /*count*/) {
    auto& wait = *static_cast<StartWait*>(self);
    const auto waited = Clock::now() - wait.start;
    if (waited >= wait.limit) return 0;
    if (!wait.said && waited >= kQuietWait) {
      std::cerr << "quelt: the store " << wait.file.string() << " is locked by another program; waiting up to "
                << seconds(wait.limit) << " for it\n";
      wait.said = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(waited < kQuietWait ? 1 : 20));
    return 1;
  }
};

enum class Verdict { ours, newer, locked, damaged, stranger, failed };

// A store of ours as it stands: of a newer game, damaged, up to date or brought up to date now.
// A newer game's store is never changed, not even to mend it: it is read as far as it reads.
Verdict judge_ours(sqlite3* db, const std::string& check, std::string& reason, int& version) {
  auto known = schema_version(db);
  if (!known) return Verdict::failed;
  version = *known;
  if (version > kSchemaVersion) return Verdict::newer;
  if (check != "ok") return Verdict::damaged;
  auto ours = query_one(db, "SELECT count(*) FROM sqlite_schema WHERE name IN ('keys', 'key_values')");
  if (ours != "2") return Verdict::damaged;
  if (version == kSchemaVersion) return Verdict::ours;
  if (auto failed = upgrade_schema(db)) {
    reason = "it could not be brought up to date: " + *failed;
    return Verdict::failed;
  }
  return Verdict::ours;
}

// What the open file is, judged inside the write transaction this begins; an empty file is made
// a store of ours.
Verdict judge(sqlite3* db, std::string& reason, int& version) {
  if (!exec(db, "BEGIN IMMEDIATE")) {
    const int code = sqlite3_errcode(db);
    return is_damage(code) ? Verdict::stranger : code == SQLITE_BUSY ? Verdict::locked : Verdict::failed;
  }
  auto check = query_one(db, "PRAGMA quick_check(1)");
  if (!check) return is_damage(sqlite3_errcode(db)) ? Verdict::damaged : Verdict::failed;
  auto id = query_one(db, "PRAGMA application_id");
  auto tables = query_one(db, "SELECT count(*) FROM sqlite_schema");
  if (!id || !tables) return Verdict::failed;
  if (*id == std::to_string(kApplicationId)) return judge_ours(db, *check, reason, version);
  if (*check != "ok" || *id != "0" || *tables != "0") return Verdict::stranger;
  return make_schema(db) ? Verdict::ours : Verdict::failed;
}

// Decides whether the open file is a store of ours, making it one when it is empty and bringing
// it up to date when it is of an older version. Runs under the write lock, so two copies starting
// at once set a fresh store up, or upgrade one, once.
Verdict adopt(sqlite3* db, std::string& reason, int& version) {
  Verdict verdict = judge(db, reason, version);
  if (verdict == Verdict::failed && reason.empty()) reason = sqlite3_errmsg(db);
  if (verdict == Verdict::ours && !exec(db, "COMMIT")) {
    reason = sqlite3_errmsg(db);
    verdict = Verdict::failed;
  }
  if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
  return verdict;
}

// A connection closed without folding its log into a file it must not change.
void close_untouched(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
}

// Rebuilds a damaged store (or, from its backup, a file that is not ours at all) into a fresh
// file beside it and puts that in its place, the damaged file going to "<file>.broken...". The
// fresh file is written whole, in one transaction, before the damaged one moves, so no moment
// holds the kept records only in memory. False when neither the file nor a backup has anything of
// ours, or the fresh file cannot be made: the damaged file is then moved aside as a stranger's.
bool replace_with_salvage(const fs::path& file, const Options& options, std::string& reason) {
  sqlite3* damaged = nullptr;
  if (open_connection(file.c_str(), &damaged, SQLITE_OPEN_READONLY) != SQLITE_OK) {
    sqlite3_close(damaged);
    damaged = nullptr;
  }
  const Salvage found = salvage(damaged, file, options);
  close_untouched(damaged);
  if (!found.any) return false;

  fs::path fresh = with_suffix(file, ".salvage");
  std::error_code ec;
  if (fs::exists(fresh, ec) && !move_aside(fresh, fresh, reason)) return false;
  sqlite3* db = nullptr;
  bool made = open_connection(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK &&
              make_schema(db) && !write_fresh(db, found.rebuilt.records);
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
  std::cerr << "quelt: the store " << file.string() << " is damaged; rebuilt it record by record from " << found.account
            << ", and moved the damaged file to " << aside->string() << '\n';
  return true;
}

// The store is ours and up to date: the game's connection commits to the write-ahead log, and the
// keeper takes the backup and keeps the log short.
void keep(Registry::Impl& impl, sqlite3* db) {
  // Commits append to the log without waiting for the disk, so a command costs the same on a slow
  // or busy disk; a command still lands whole or not at all, also when the game is killed. A
  // power cut may lose the last commands, never the store.
  exec(db, "PRAGMA journal_mode = WAL");
  exec(db, "PRAGMA synchronous = NORMAL");
  // The store's pages stay in memory between commands: reading every player's name at once
  // touches most of a large store.
  exec(db, "PRAGMA cache_size = -16384");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  impl.db = db;
  impl.state = State::ok;
  impl.keeper = std::make_unique<Keeper>(impl.file, db, true);
}

}  // namespace

void open_store(Registry::Impl& impl, const Options& options) {
  std::string reason;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code folder;
    make_private_folders(impl.file.parent_path(), folder);
    std::error_code ignored;
    if (auto blocker = write_blocker(impl.file)) {
      if (fs::exists(impl.file, ignored)) return open_in_memory(impl, options, *blocker);
      return open_nothing(impl, *blocker);
    }
    sqlite3* db = nullptr;
    if (open_connection(impl.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
      reason = folder ? "its folder cannot be made: " + folder.message() : sqlite3_errmsg(db);
      sqlite3_close(db);
      return open_nothing(impl, reason);
    }
    StartWait wait{impl.file, options.lock_wait};
    sqlite3_busy_handler(db, &StartWait::handler, &wait);
    int version = 0;
    switch (adopt(db, reason, version)) {
      case Verdict::ours: return keep(impl, db);
      case Verdict::newer:
        close_untouched(db);
        return open_in_memory(impl, options,
                              "it is of a newer version (" + std::to_string(version) + ") than this game knows (" +
                                  std::to_string(kSchemaVersion) + ")");
      case Verdict::locked:
        close_untouched(db);
        return open_in_memory(impl, options, "another program has held it locked for " + seconds(options.lock_wait));
      case Verdict::failed: close_untouched(db); return open_nothing(impl, reason);
      case Verdict::damaged:
      case Verdict::stranger: break;
    }
    close_untouched(db);
    if (replace_with_salvage(impl.file, options, reason)) continue;

    auto aside = move_aside(impl.file, impl.file, reason);
    if (!aside) return open_nothing(impl, "it is not a Quelt store and cannot be moved aside: " + reason);
    std::cerr << "quelt: " << impl.file.string() << " is not a Quelt store; moved it to " << aside->string()
              << " and started a fresh store\n";
  }
  open_nothing(impl, "a fresh store could not be started");
}

}  // namespace quelt::registry
