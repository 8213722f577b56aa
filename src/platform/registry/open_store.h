#pragma once
// Opening the store file: adopting it, bringing it up to date, starting it fresh, rebuilding it
// when damaged, or reading it into memory when it must not be written.

#include "platform/registry/registry_impl.h"

namespace quelt::registry {

// Fills impl.db and impl.state for impl.file. Never fails: when no store can be had there,
// impl.db is an empty store in memory.
void open_store(Registry::Impl& impl, const Options& options);

}  // namespace quelt::registry
