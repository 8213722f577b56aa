// The quelt-headless script reader: any bytes parse or fail with a ScriptError, never worse.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const auto& d : quelt::host::parse_script(text)) {
      for (size_t i = 0; i < d.args.size(); ++i) {
        try {
          quelt::host::number_arg(d, i);
        } catch (const quelt::host::ScriptError&) {
        }
      }
    }
  } catch (const quelt::host::ScriptError&) {
  }
  return 0;
}
