/*
 * Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a cut always falls before
 * a whole character.
 */
#include "shell/menu/shown_name.h"

namespace quelt::shell {

std::string shown_name(std::string_view name, size_t max_characters) {
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // Reached only when one more character follows: with a maximum of 3, "abc" stays whole and
    // "abcd" becomes "abc…".
    if (characters == max_characters) return std::string(name.substr(0, i)) + "…";
    ++characters;
  }
  return std::string(name);
}

}  // namespace quelt::shell
