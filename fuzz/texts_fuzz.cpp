// The high-score reply and the player list as the movie splits them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/menu/hisco.h"
#include "shell/menu/split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto tables = quelt::shell::parse_hisco(text);
  for (const auto& table : tables)
    for (const auto& entry : table) {
      entry.name.text();
      entry.score.number();
    }
  quelt::shell::split(text, ',');
  return 0;
}
