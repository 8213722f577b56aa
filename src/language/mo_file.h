#pragma once
// A compiled catalogue as msgfmt writes it (a .mo file): a table of original texts and one of
// their translations, read straight from the file's bytes, whichever byte order it was written in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::language {

struct MoEntry {
  std::string context;             // msgctxt; empty without one
  std::string original;            // msgid; "" is the catalogue's header
  std::string plural;              // msgid_plural; empty for a text without plural forms
  std::vector<std::string> forms;  // msgstr, or msgstr[0], msgstr[1], ...
};

// The entries of a .mo file; nothing, with the reason in `error`, when the bytes are not one:
// the wrong magic number, a revision this reader does not know, or a table or a text that
// reaches past the end.
std::optional<std::vector<MoEntry>> read_mo(std::string_view bytes, std::string& error);

}  // namespace quelt::language
