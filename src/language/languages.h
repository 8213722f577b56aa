#pragma once
// The languages the game speaks, and which one a run starts in. Russian is the game's own; any
// other is spoken when its catalogue is found in the locale folder, as
// LANGUAGE/LC_MESSAGES/quelt.mo, and reads.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue.h"

namespace quelt::language {

inline constexpr std::string_view kOwnLanguage = "ru";

// Where the game's catalogues are: share/locale beside the folder of the running program, in the
// build tree as where it is installed.
std::filesystem::path locale_folder();

class Languages {
 public:
  Languages() = default;  // Russian only
  explicit Languages(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Russian, or a language whose catalogue reads.
  bool speaks(std::string_view code);
  // The words of a language the game speaks; null for Russian, which needs none, and for a
  // language without a catalogue. A catalogue is read once, when it is first asked for; one that
  // does not read, or reads only in part, is said in a line on standard error.
  std::shared_ptr<const Catalogue> translation(std::string_view code);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const Catalogue>, std::less<>> read_;  // null: none that reads
};

// The languages the desktop asks for, the most wanted first, as gettext takes them: the list in
// LANGUAGE, or else the language of the locale that LC_ALL, LC_MESSAGES or LANG names, the first
// of them set; nothing when that locale is "C" or "POSIX", which speak no language. Each as it is
// named ("pt_BR") and then as its language alone ("pt"). `variable` reads the environment.
std::vector<std::string> desktop_languages(const std::function<const char*(const char*)>& variable);

// The language asked for on a program's command line, as the run takes it: as asked when the game
// speaks it; else Russian, which one line on standard error says (`program` names the program).
std::string asked_language(Languages& languages, const std::string& asked, std::string_view program);

// The language a run starts in: the one `asked` for on the command line, or Russian when the game
// does not speak that; without one, the language the player chose and the store keeps (`stored`),
// else the first of the desktop's that the game speaks, else Russian.
std::string start_language(Languages& languages, const std::optional<std::string>& asked, const std::string& stored,
                           const std::vector<std::string>& desktop);

}  // namespace quelt::language
