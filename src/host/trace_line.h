#pragma once
// One line of quelt-headless's output: fields separated by tabs. Tabs, line ends and backslashes
// inside a field are written \t, \n, \r and \\, so that every event stays on one line.

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace quelt::host {

std::string escape_field(std::string_view field);

// A number as the output writes it: at most two decimals, no trailing zeros.
std::string format_coordinate(double v);

void write_line(std::ostream& out, std::initializer_list<std::string_view> fields);

}  // namespace quelt::host
