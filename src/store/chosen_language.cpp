#include "store/chosen_language.h"

#include "store/keys.h"

namespace quelt::store {

void ChosenLanguage::store(const std::string& code) { registry_.create_key(kRootKey).write(kLanguage, code); }

std::string ChosenLanguage::read() {
  try {
    if (auto root = registry_.open_key(kRootKey)) return root->read(kLanguage);
  } catch (const registry::Error&) {
    // A store that cannot be read at all: the start goes on in the desktop's language.
  }
  return {};
}

}  // namespace quelt::store
