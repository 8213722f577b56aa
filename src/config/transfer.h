#pragma once
// The transfer string: how a tuning text travels from the host to the movie in one root variable.

#include <string>
#include <string_view>

namespace quelt::config {

// The text's data lines in file order, joined by single "|". Lines end at CR LF (a bare LF is
// taken as a line end too); the last line needs no line end. A line whose first character is "/"
// is a comment and is dropped; every other line goes in unchanged, blanks and all. Empty lines are
// skipped, so they never leave a stray "|".
std::string transfer_string(std::string_view text);

}  // namespace quelt::config
