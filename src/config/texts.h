#pragma once
// The three tuning texts as shipped inside the program, and the root variable of the movie that
// each one is handed to at start.

#include <array>
#include <string_view>

namespace quelt::config {

// The raw bytes of each text: code page 1251, CR LF line ends, no line end after the last line.
std::string_view adventure_text();
std::string_view endless_text();
std::string_view volume_text();

struct ShippedText {
  std::string_view variable;  // the movie's root variable that receives the transfer string
  std::string_view (*bytes)();
};

// In the order the host writes them at start.
inline constexpr std::array<ShippedText, 3> kShippedTexts{{
    {"AdventureVars", adventure_text},
    {"EndlessVars", endless_text},
    {"VolumeVars", volume_text},
}};

}  // namespace quelt::config
