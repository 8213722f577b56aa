#pragma once
// String.split of the scripting language: the pieces between separators, empty ones included;
// an empty text gives one empty piece.

#include <string>
#include <string_view>
#include <vector>

namespace quelt::shell {

std::vector<std::string> split(std::string_view text, char separator);

}  // namespace quelt::shell
