#pragma once
// Opening the store file: adopting it, starting it fresh, or moving a stranger aside.

#include "platform/registry/registry_impl.h"

namespace quelt::registry {

// Fills impl.db for impl.file. Never fails: when no store can be had there, impl.db is an empty
// store that refuses writes, and impl.unwritable_reason says why.
void open_store(Registry::Impl& impl);

}  // namespace quelt::registry
