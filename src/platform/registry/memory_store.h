#pragma once
// A store that lives in memory for the run: what a file that must not be written holds, or
// nothing at all. The game plays on it as on any other (a new player can be made and played
// with); none of it reaches a file.

#include <string>

#include "platform/registry/registry_impl.h"

namespace quelt::registry {

// The store in impl.file as it stands (rebuilt as far as it reads, when damaged), because `why`
// it cannot be written. One line on standard error says so.
void open_in_memory(Registry::Impl& impl, const Options& options, const std::string& why);

// An empty store, because `why` none can be had in impl.file. One line says so.
void open_nothing(Registry::Impl& impl, const std::string& why);

// An empty store in memory that is meant to be one: kept for as long as it lives, without a word.
void open_scratch(Registry::Impl& impl);

}  // namespace quelt::registry
