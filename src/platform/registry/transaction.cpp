#include "platform/registry/transaction.h"

#include "platform/registry/registry_impl.h"

namespace quelt::registry {

Transaction::Transaction(Registry& registry) : impl_(registry.impl_.get()) {
  // Taking the write lock at the start serialises whole commands between processes.
  if (sqlite3_exec(impl_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    open_ = false;
    throw impl_->failure("lock");
  }
}

Transaction::~Transaction() {
  if (!open_) return;
  ++impl_->rollbacks;
  if (!sqlite3_get_autocommit(impl_->db)) sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  // SQLite may already have rolled back after an I/O error a caller chose to live with; the
  // writes it kept are then none, which is still whole.
  if (sqlite3_get_autocommit(impl_->db)) {
    ++impl_->rollbacks;
  } else if (sqlite3_exec(impl_->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw impl_->failure("write");
  }
  open_ = false;
}

}  // namespace quelt::registry
