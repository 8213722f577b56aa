/*
 * Reads the text between the first blank and the next comma as the major version, so "WIN
 * 7,0,19,0" gives 7 and is too old.
 */
#include "shell/runtime_version.h"

#include "platform/movie/value.h"

namespace quelt::shell {

bool runtime_too_old(std::string_view version) {
  const size_t blank = version.find(' ');
  std::string_view numbers = blank == std::string_view::npos ? std::string_view{} : version.substr(blank + 1);
  numbers = numbers.substr(0, numbers.find(','));
  const double major = movie::number_of(numbers);
  return major < kRequiredMajorVersion;  // false for NaN
}

}  // namespace quelt::shell
