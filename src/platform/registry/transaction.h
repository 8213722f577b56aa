#pragma once
// One command's worth of registry work: it lands whole when committed, or not at all. While it is
// open no other process can write the store, so a read-modify-write inside it is never interleaved
// with another copy of the game.

#include "platform/registry/registry.h"

namespace quelt::registry {

class Transaction {
 public:
  // Waits a few seconds for another process's transaction to end; throws Error if it does not.
  explicit Transaction(Registry& registry);
  ~Transaction();  // rolls back unless committed
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Registry::Impl* impl_;
  bool open_ = true;
};

}  // namespace quelt::registry
