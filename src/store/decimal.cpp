/*
 * Leaves the digits, the minus sign and the 32-bit limit to from_chars, which itself accepts no
 * plus.
 */
#include "store/decimal.h"

#include <charconv>

namespace quelt::store {

std::optional<int32_t> parse_decimal(std::string_view text) {
  bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // Without the second test, "+-5" would parse as -5.
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int32_t n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace quelt::store
