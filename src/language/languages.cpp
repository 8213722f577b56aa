/*
 * Finds and loads catalogues by language code and decides which language a run starts in. The
 * choice goes through Languages::speaks, which for any code but Russian loads the catalogue and
 * keeps the outcome, good or bad, so asking about a language can read a file and write to standard
 * error. The desktop's wishes are worked out separately, as a list of codes in order of
 * preference, and handed to start_language, which tries them last.
 */
#include "language/languages.h"

#include <algorithm>
#include <iostream>

#include "platform/files/whole_file.h"

namespace quelt::language {

namespace {

constexpr const char* kDomain = "quelt.mo";
// Far more than the game's texts in any language; a larger file is no catalogue of this game.
constexpr uintmax_t kLargest = 16 << 20;

// A language's code as the folders of catalogues are named ("en", "pt_BR", "sr@latin"): nothing
// that could lead out of the locale folder.
bool plausible_code(std::string_view code) {
  // Neither '.' nor '/' is allowed, so "../en" and "." fail before a path is built from them.
  return !code.empty() && code.size() <= 32 && std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '@' ||
           c == '-';
  });
}

// "en_GB.UTF-8@euro" as gettext tries it: without its character set, then without its country,
// its modifier kept as long as there is one to keep.
void add_names(std::string_view name, std::vector<std::string>& out) {
  // "sr_RS.UTF-8@latin" is split into "sr_RS", "@latin" and "sr", giving sr_RS@latin, sr_RS,
  // sr@latin, sr. The modifier comes off first, since cutting at the dot would take it along.
  std::string base(name);
  std::string modifier;
  if (const size_t at = base.find('@'); at != std::string::npos) {
    modifier = base.substr(at);
    base.erase(at);
  }
  // string::erase throws for a position past the end, so a name without a dot erases from its own
  // end: nothing.
  base.erase(std::min(base.find('.'), base.size()));
  const std::string language = base.substr(0, base.find('_'));
  // For a plain "fr" all four names are alike, and one is added.
  for (const std::string& n : {base + modifier, base, language + modifier, language})
    if (!n.empty() && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
}

}  // namespace

std::filesystem::path locale_folder() {
  std::error_code ec;
  // /proc/self/exe is Linux's link to the running program: /usr/bin/quelt leads to
  // /usr/share/locale. If it cannot be read, the empty path leaves the game with Russian alone.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (program.parent_path() / ".." / "share" / "locale").lexically_normal();
}

bool Languages::speaks(std::string_view code) { return code == kOwnLanguage || translation(code) != nullptr; }

std::shared_ptr<const Catalogue> Languages::translation(std::string_view code) {
  if (code == kOwnLanguage || !plausible_code(code) || folder_.empty()) return nullptr;
  if (const auto it = read_.find(code); it != read_.end()) return it->second;
  // The slot is made before anything can fail, so each way out below leaves a null that is found
  // next time, and a complaint is not repeated.
  std::shared_ptr<const Catalogue>& catalogue = read_[std::string(code)];
  const std::filesystem::path file = folder_ / code / "LC_MESSAGES" / kDomain;
  std::error_code ec;
  // A missing catalogue is ordinary and passes silently; the messages below are for a file that
  // exists.
  if (!std::filesystem::exists(file, ec)) return nullptr;
  std::string error;
  size_t refused = 0;
  try {
    // The size is checked before the file is loaded. If it cannot be had, file_size gives the
    // largest uintmax_t, which also counts as too large.
    if (std::filesystem::file_size(file, ec) > kLargest) error = "larger than any catalogue of the game";
    else catalogue = Catalogue::read(std::string(code), files::read_whole(file), error, refused);
  } catch (const files::FileError& e) {
    error = e.what();
  }
  if (!catalogue) {
    std::cerr << "quelt: the catalogue " << file.string() << " cannot be used (" << error
              << "); the game speaks Russian\n";
  } else if (refused > 0) {
    std::cerr << "quelt: " << refused << " texts of the catalogue " << file.string()
              << " do not read and show in Russian\n";
  }
  return catalogue;
}

std::vector<std::string> desktop_languages(const std::function<const char*(const char*)>& variable) {
  // Unset and empty variables are treated alike.
  const auto set = [&](const char* name) -> std::string_view {
    const char* v = variable(name);
    return v ? v : "";
  };
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale.empty()) locale = set(name);
  // This comes before LANGUAGE is looked at, so LANG=C silences it. The match is exact: "C.UTF-8"
  // goes on, and LANGUAGE counts.
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::vector<std::string> names;
  std::string_view list = set("LANGUAGE");
  if (list.empty()) list = locale;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    // A colon at 0 marks an empty item, as between "en_GB" and "pt" in "en_GB::pt".
    if (colon != 0) add_names(list.substr(0, colon), names);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return names;
}

std::string asked_language(Languages& languages, const std::string& asked, std::string_view program) {
  if (languages.speaks(asked)) return asked;
  std::cerr << program << ": --lang " << asked << ": the game has no catalogue of that language and speaks Russian\n";
  return std::string(kOwnLanguage);
}

std::string start_language(Languages& languages, const std::optional<std::string>& asked, const std::string& stored,
                           const std::vector<std::string>& desktop) {
  // A language asked for but not spoken ends in Russian, without trying the stored or desktop
  // ones.
  if (asked) return languages.speaks(*asked) ? *asked : std::string(kOwnLanguage);
  if (!stored.empty() && languages.speaks(stored)) return stored;
  for (const std::string& code : desktop)
    if (languages.speaks(code)) return code;
  return std::string(kOwnLanguage);
}

}  // namespace quelt::language
