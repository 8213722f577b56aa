#pragma once
// The game in another language. The movie's texts are written in Russian, the game's own
// language, and every text it shows that is not a player's own goes through MovieRuntime::tr. A
// translation gives such a text in another language, or nothing, and then the Russian shows. The
// host reads the catalogues and hands the movie the translation of the language the game speaks
// (MovieControl::set_translation); the movie itself opens no file.

#include <string>
#include <string_view>

namespace quelt::movie {

class Translation {
 public:
  virtual ~Translation() = default;

  // The language's code, as its catalogue is named: "en".
  virtual const std::string& language() const = 0;
  // The text in this language for `russian`; null when there is none.
  virtual const std::string* text(std::string_view russian) const = 0;
  // The form for the number `n` of a text with plural forms, known by its two Russian forms (one,
  // and more); null when there is none.
  virtual const std::string* plural(std::string_view russian, std::string_view russian_plural,
                                    unsigned long n) const = 0;
};

// Marks a Russian text for the catalogues where it is kept to be translated later: in a table of
// labels, translated with MovieRuntime::tr where the screen shows it.
constexpr const char* N_(const char* russian) { return russian; }

}  // namespace quelt::movie
