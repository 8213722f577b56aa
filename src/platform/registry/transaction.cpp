#include "platform/registry/transaction.h"

#include "platform/registry/registry_impl.h"

namespace quelt::registry {

Transaction::Transaction(Registry& registry) : impl_(registry.impl_.get()) {
  // Taking the write lock at the start serialises whole commands between processes.
  if (!impl_->run("BEGIN IMMEDIATE")) {
    open_ = false;
    throw impl_->failure("lock");
  }
  try {
    impl_->check_known(true);
  } catch (const Error&) {
    impl_->run("ROLLBACK");
    open_ = false;
    throw;
  }
}

Transaction::~Transaction() {
  if (!open_) return;
  ++impl_->rollbacks;
  if (!sqlite3_get_autocommit(impl_->db)) impl_->run("ROLLBACK");
}

void Transaction::commit() {
  // SQLite may already have rolled back after an I/O error a caller chose to live with; the
  // writes it kept are then none, which is still whole.
  if (sqlite3_get_autocommit(impl_->db)) {
    ++impl_->rollbacks;
  } else if (!impl_->run("COMMIT")) {
    throw impl_->failure("write");
  }
  open_ = false;
}

}  // namespace quelt::registry
