#pragma once
// Decimal integers as the store and the channel read them from text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelt::store {

// An optional sign and one or more digits, within 32 bits; nothing for any other text.
std::optional<int32_t> parse_decimal(std::string_view text);

}  // namespace quelt::store
