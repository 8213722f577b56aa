/*
 * Handles the store's files through system calls and read-only SQLite connections. Failures come
 * back as an error code or a reason in words, not as exceptions of its own. Moving a store aside
 * relies on a rename that refuses to replace, so a name already taken is found out by trying it.
 */
#include "platform/registry/store_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/registry/schema.h"

namespace quelt::registry {
namespace {

namespace fs = std::filesystem;

// "file:" URI of the path, with the characters a URI gives meaning to escaped.
std::string file_uri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      // For example '#' becomes "%23"; left bare it would end the path, and '?' would start the
      // query early.
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + query;
}

}  // namespace

void make_private_folders(const fs::path& folder, std::error_code& error) {
  fs::path path;
  for (const fs::path& part : folder) {
    path /= part;
    // Trying mkdir on every prefix and accepting EEXIST needs no separate check, so another
    // process making the same folder meanwhile does no harm.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
      error.assign(errno, std::generic_category());
      return;
    }
  }
}

std::optional<std::string> write_blocker(const fs::path& file) {
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // A missing folder or file is no blocker, since it may still be created.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return "its folder cannot be written: " + std::string(std::strerror(errno));
  if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return "the file cannot be written: " + std::string(std::strerror(errno));
  return std::nullopt;
}

sqlite3* open_for_reading(const fs::path& file, std::string& reason) {
  // The sharing mode is tried first; `immutable` skips locks and change detection, so it is only
  // the fallback.
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    sqlite3* db = nullptr;
    if (open_connection(file_uri(file, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) {
      // A damaged file still yields its connection, so the caller can see the damage and read what
      // is left.
      sqlite3_busy_timeout(db, 200);
      // Reading the schema is the first read: it tells whether the file can be shared at all.
      if (query_one(db, "SELECT count(*) FROM sqlite_schema") || is_damage(sqlite3_errcode(db))) return db;
    }
    // The message belongs to the connection, so it is copied before closing. The second attempt's
    // reason replaces the first's.
    reason = sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  return nullptr;
}

fs::path with_suffix(fs::path file, const std::string& suffix) { return file += suffix; }

bool rename_no_replace(const fs::path& from, const fs::path& to, std::error_code& ec) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  ec = std::error_code(errno, std::generic_category());
  return false;
}

std::optional<fs::path> move_aside(const fs::path& from, const fs::path& file, std::string& reason) {
  std::error_code ec;
  for (int n = 1; n <= 100; ++n) {
    fs::path aside = with_suffix(file, n == 1 ? ".broken" : ".broken-" + std::to_string(n));
    if (rename_no_replace(from, aside, ec)) {
      // SQLite finds these files by the store's name, so they take the same new name as the store
      // they belong to.
      for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(with_suffix(from, suffix), ignored))
          rename_no_replace(with_suffix(from, suffix), with_suffix(aside, suffix), ignored);
      }
      return aside;
    }
    // Only a taken name is worth another try; any other error would meet the next name too.
    if (ec != std::errc::file_exists) break;
  }
  reason = ec.message();
  return std::nullopt;
}

}  // namespace quelt::registry
