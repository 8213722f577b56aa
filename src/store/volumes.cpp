#include "store/volumes.h"

#include <iostream>

#include "platform/registry/transaction.h"
#include "store/keys.h"

namespace quelt::store {

void Volumes::store(std::string_view value_name, const std::string& text) {
  registry_.create_key(kRootKey).write(value_name, text);
}

std::string Volumes::read(std::string_view value_name) {
  std::string volume;
  try {
    volume = registry_.create_key(kRootKey).read(value_name);
  } catch (const registry::Error&) {
    // No root key and none can be made: the volume was never stored.
  }
  return volume.empty() ? "100" : volume;
}

void write_first_run_defaults(registry::Registry& registry) {
  try {
    registry::Transaction tx(registry);
    if (registry.open_key(kRootKey)) return;
    registry.create_key(kVendorKey);
    registry::Key root = registry.create_key(kRootKey);
    root.write(kSoundVolume, "100");
    root.write(kMusicVolume, "100");
    tx.commit();
  } catch (const registry::Error& e) {
    // Stopping start-up here would leave the player an empty screen; "getVolumes" answers "100"
    // for volumes never stored all the same.
    std::cerr << "quelt: the first-run volumes were not stored: " << e.what() << '\n';
  }
}

}  // namespace quelt::store
