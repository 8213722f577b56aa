#pragma once
// What of the desktop's locale the game follows: the language of the system's own messages and
// the letters of typed text (LC_MESSAGES, LC_CTYPE), never the form of its numbers (LC_NUMERIC),
// which the store and the tuning texts hold as the C locale writes them. The game's own words
// follow the desktop's language through the catalogues (language/languages.h), not through this.

namespace quelt::host {

void follow_desktop_locale();

}  // namespace quelt::host
