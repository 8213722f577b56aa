#pragma once
// A store over a fresh registry file in a scratch folder, for the store's tests.

#include <gtest/gtest.h>

#include <string>

#include "platform/registry/registry.h"
#include "platform/registry/scratch_folder.h"
#include "store/keys.h"
#include "store/store.h"

namespace quelt::store {

class StoreTest : public ::testing::Test {
 protected:
  // A stored value, read straight from the registry; "<no key>" when the key is missing.
  std::string value(const std::string& key, std::string_view name) {
    auto k = registry.open_key(key);
    return k ? k->read(name) : "<no key>";
  }

  registry::ScratchFolder folder;
  registry::Registry registry{folder / "registry.sqlite", registry_options()};
  Store store{registry};
};

}  // namespace quelt::store
