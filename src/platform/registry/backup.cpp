#include "platform/registry/backup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/registry/schema.h"

namespace quelt::registry {

namespace fs = std::filesystem;

fs::path backup_file(const fs::path& store) { return fs::path(store) += ".backup"; }

std::optional<std::string> take_backup(sqlite3* source, const fs::path& store) {
  const fs::path backup = backup_file(store);
  const fs::path fresh = fs::path(backup) += "-new";
  // The copy is made under a lock on its file, so two copies of the game starting at once never
  // write it together: the one that finds it locked leaves the backup to the other.
  const int held = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (held < 0) return std::strerror(errno);
  struct stat locked {
  }, named{};
  if (::flock(held, LOCK_EX | LOCK_NB) != 0 || ::fstat(held, &locked) != 0 || ::stat(fresh.c_str(), &named) != 0 ||
      locked.st_ino != named.st_ino) {
    ::close(held);
    return std::nullopt;
  }
  // What a copy cut short left: never a backup, as it was never renamed into place.
  if (::ftruncate(held, 0) != 0) {
    ::close(held);
    return std::strerror(errno);
  }
  std::error_code ignored;
  fs::remove(fs::path(fresh) += "-journal", ignored);

  sqlite3* copy = nullptr;
  std::string failed;
  if (open_connection(fresh.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
    failed = sqlite3_errmsg(copy);
  } else {
    // No journal: a copy that does not finish is thrown away whole. The commit syncs the file.
    exec(copy, "PRAGMA journal_mode = OFF");
    exec(copy, "PRAGMA synchronous = FULL");
    sqlite3_backup* pages = sqlite3_backup_init(copy, "main", source, "main");
    if (!pages || sqlite3_backup_step(pages, -1) != SQLITE_DONE) failed = sqlite3_errmsg(copy);
    if (pages && sqlite3_backup_finish(pages) != SQLITE_OK && failed.empty()) failed = sqlite3_errmsg(copy);
  }
  if (sqlite3_close(copy) != SQLITE_OK && failed.empty()) failed = "the copy could not be closed";
  if (failed.empty() && std::rename(fresh.c_str(), backup.c_str()) != 0) failed = std::strerror(errno);
  if (!failed.empty()) fs::remove(fresh, ignored);
  ::close(held);
  if (!failed.empty()) return failed;
  // The rename itself is made durable with the folder.
  const int folder = ::open(backup.parent_path().empty() ? "." : backup.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

}  // namespace quelt::registry
