#pragma once
// Compiled catalogues made in a test, as msgfmt writes them, so that each case shows the bytes it
// reads; and the same with a fault put in.

#include <cstdint>
#include <string>
#include <vector>

#include "language/mo_file.h"

namespace quelt::language::testing {

inline void put_word(std::string& out, uint32_t w, bool big_endian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = big_endian ? 8 * (3 - i) : 8 * i;
    out += static_cast<char>((w >> shift) & 0xff);
  }
}

// The .mo file of `entries`, in the byte order asked for, without a hash table.
inline std::string mo_bytes(const std::vector<MoEntry>& entries, bool big_endian = false) {
  std::vector<std::string> originals, translations;
  for (const MoEntry& e : entries) {
    std::string id = e.context.empty() ? e.original : e.context + '\x04' + e.original;
    if (!e.plural.empty()) id += std::string(1, '\0') + e.plural;
    originals.push_back(id);
    std::string forms;
    for (size_t k = 0; k < e.forms.size(); ++k) forms += (k ? std::string(1, '\0') : "") + e.forms[k];
    translations.push_back(forms);
  }
  const auto n = static_cast<uint32_t>(entries.size());
  const uint32_t tables = 28, strings = tables + 16 * n;
  std::string head, body;
  for (uint32_t w : {0x950412deu, 0u, n, tables, tables + 8 * n, 0u, strings}) put_word(head, w, big_endian);
  std::string table;
  for (const std::vector<std::string>* texts : {&originals, &translations})
    for (const std::string& t : *texts) {
      put_word(table, static_cast<uint32_t>(t.size()), big_endian);
      put_word(table, strings + static_cast<uint32_t>(body.size()), big_endian);
      body += t;
      body += '\0';
    }
  return head + table + body;
}

// A catalogue's header with its plural rule.
inline MoEntry header(const std::string& plural_forms = "nplurals=2; plural=(n != 1);",
                      const std::string& charset = "UTF-8") {
  return {"",
          "",
          "",
          {"Content-Type: text/plain; charset=" + charset + "\nPlural-Forms: " + plural_forms + "\nLanguage: en\n"}};
}

}  // namespace quelt::language::testing
