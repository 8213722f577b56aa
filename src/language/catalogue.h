#pragma once
// One language's catalogue, as the movie reads it: each Russian text of the game with its
// translation. Only what reads soundly is kept, so a broken or partial catalogue never breaks a
// screen: a text it lacks, or whose translation does not read, shows in Russian.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language/plural_rule.h"
#include "platform/movie/translation.h"

namespace quelt::language {

class Catalogue final : public movie::Translation {
 public:
  // The catalogue of `language` from a .mo file's bytes; null, with the reason in `error`, when
  // the file is not a catalogue at all or is not written in UTF-8. `refused` counts the texts left
  // out because they did not read.
  static std::shared_ptr<const Catalogue> read(std::string language, std::string_view bytes, std::string& error,
                                               size_t& refused);

  const std::string& language() const override { return language_; }
  const std::string* text(std::string_view russian) const override;
  const std::string* plural(std::string_view russian, std::string_view russian_plural, unsigned long n) const override;

  size_t size() const { return texts_.size(); }

 private:
  struct Entry {
    std::string plural;  // the Russian plural form; empty for a text without plural forms
    std::vector<std::string> forms;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  explicit Catalogue(std::string language) : language_(std::move(language)) {}

  std::string language_;
  PluralRule rule_;
  bool rule_reads_ = true;  // the header's plural rule read; without it no plural form is used
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> texts_;
};

}  // namespace quelt::language
