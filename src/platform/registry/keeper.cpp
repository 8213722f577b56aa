#include "platform/registry/keeper.h"

#include <iostream>

#include "platform/registry/backup.h"
#include "platform/registry/schema.h"

namespace quelt::registry {
namespace {

// SQLite's own threshold for an automatic checkpoint: a log of about 4 MB at most.
constexpr int kCheckpointPages = 1000;

}  // namespace

Keeper::Keeper(const std::filesystem::path& file, sqlite3* game, bool back_up) : file_(file), game_(game) {
  if (open_connection(file.c_str(), &db_, SQLITE_OPEN_READWRITE) != SQLITE_OK) {
    sqlite3_close(db_);
    db_ = nullptr;
    std::cerr << "quelt: cannot keep the store " << file.string()
              << " in order: no backup is taken this run, and its log is folded in only at the end\n";
    return;
  }
  sqlite3_busy_timeout(db_, 1000);
  // The read transaction pins the store as it is now; the copy is made from it on the thread.
  back_up = back_up && exec(db_, "BEGIN") && query_one(db_, "SELECT count(*) FROM sqlite_schema").has_value();
  sqlite3_wal_hook(game_, &Keeper::committed, this);
  thread_ = std::thread([this, back_up] { run(back_up); });
}

Keeper::~Keeper() {
  if (!db_) return;
  sqlite3_wal_hook(game_, nullptr, nullptr);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

int Keeper::committed(void* self, sqlite3*, const char*, int pages) {
  if (pages < kCheckpointPages) return SQLITE_OK;
  auto* keeper = static_cast<Keeper*>(self);
  {
    std::lock_guard lock(keeper->mutex_);
    keeper->checkpoint_wanted_ = true;
  }
  keeper->wake_.notify_one();
  return SQLITE_OK;
}

void Keeper::run(bool back_up) {
  if (back_up) {
    if (auto failed = take_backup(db_, file_))
      std::cerr << "quelt: cannot keep a backup of the store " << file_.string() << " (" << *failed
                << "); the store itself is unharmed\n";
    exec(db_, "COMMIT");
  }
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return checkpoint_wanted_ || stopping_; });
    if (stopping_) return;
    checkpoint_wanted_ = false;
    lock.unlock();
    // Passive: it copies what no reader still needs and never waits for the game or another copy.
    sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace quelt::registry
