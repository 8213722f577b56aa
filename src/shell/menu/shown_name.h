#pragma once
// A player's name as a screen shows it: names have no length limit, so a long one is cut to a
// number of characters with an ellipsis, to stay inside its line.

#include <string>
#include <string_view>

namespace quelt::shell {

std::string shown_name(std::string_view name, size_t max_characters);

}  // namespace quelt::shell
