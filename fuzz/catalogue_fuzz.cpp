// A compiled catalogue as the game reads it, and every text of it looked up as the screens look
// them up; the same bytes read as a catalogue header's plural rule and worked out for some numbers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/catalogue.h"
#include "language/mo_file.h"
#include "language/plural_rule.h"

using namespace quelt::language;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr unsigned long kNumbers[] = {0, 1, 2, 5, 11, 21, 101, 1000000, ~0UL};

  std::string error;
  size_t refused = 0;
  if (const auto catalogue = Catalogue::read("xx", bytes, error, refused))
    if (const auto entries = read_mo(bytes, error))
      for (const MoEntry& e : *entries) {
        catalogue->text(e.original);
        for (const unsigned long n : kNumbers) catalogue->plural(e.original, e.plural, n);
      }

  if (const auto rule = PluralRule::parse(bytes))
    for (const unsigned long n : kNumbers) rule->form(n);
  return 0;
}
