#pragma once
// The store's housekeeping, on a thread of its own so that no command waits for the disk: the
// backup taken at a good start, and the checkpoints that fold the write-ahead log into the store
// (each commit only appends to the log, and the game's own connection never checkpoints).

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace quelt::registry {

class Keeper {
 public:
  // Opens a connection of its own to the store in `file`, which `game` (the game's connection)
  // has open; with `back_up`, it first takes the backup of the store as it is at this moment,
  // before the game's first write.
  Keeper(const std::filesystem::path& file, sqlite3* game, bool back_up);
  // Finishes the backup if one is under way, then ends; a checkpoint waiting is left to the
  // game's connection, which makes one as it closes.
  ~Keeper();
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;

 private:
  static int committed(void* self, sqlite3* db, const char* schema, int pages);
  void run(bool back_up);

  std::filesystem::path file_;
  sqlite3* game_;
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool checkpoint_wanted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quelt::registry
