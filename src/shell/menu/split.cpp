/*
 * Cuts the text at each separator in turn: "a,,b" at ',' gives "a", "" and "b".
 */
#include "shell/menu/split.h"

namespace quelt::shell {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t at = text.find(separator);
    // Without a separator left, npos as the length takes the whole rest.
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace quelt::shell
