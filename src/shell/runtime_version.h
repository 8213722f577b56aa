#pragma once
// The runtime's version string: a platform word, one blank, then four comma-separated numbers
// (major, minor, build, revision), as in "LNX 8,0,24,0".

#include <string_view>

namespace quelt::shell {

// The movie needs version 8; anything older may only ask the host to install a newer one.
inline constexpr int kRequiredMajorVersion = 8;

// True only when the string names a major version below 8. A string whose major number does not
// read as a number is not "below 8", the way the check compares it.
bool runtime_too_old(std::string_view version);

}  // namespace quelt::shell
