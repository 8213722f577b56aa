/*
 * Turns the bytes of a .mo file into a table from Russian text to translation and answers lookups
 * from it. Reading goes over the entries twice: the first pass finds the header and settles the
 * character set and the plural rule, the second checks the texts against that rule and their own
 * placeholders, then stores or counts them. The lookups index the stored forms without checking
 * again, so they depend on what the second pass let in.
 */
#include "language/catalogue.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "language/mo_file.h"
#include "platform/movie/placeholders.h"
#include "platform/movie/utf8.h"

namespace quelt::language {

namespace {

// The value of the header's field `name` ("Content-Type: text/plain; charset=UTF-8").
std::optional<std::string_view> header_field(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const size_t end = header.find('\n');
    const std::string_view line = header.substr(0, end);
    // The size must exceed the name's, or reading the character after the name would run past the
    // line. The match is case-sensitive.
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return value;
    }
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return std::nullopt;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
  // may hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The header names a character set other than UTF-8 (or its subset ASCII).
bool other_charset(std::string_view header, std::string& charset) {
  const std::optional<std::string_view> type = header_field(header, "Content-Type");
  if (!type) return false;
  const size_t at = type->find("charset=");
  if (at == std::string_view::npos) return false;
  // 8 is the length of "charset=". From "text/plain; charset=KOI8-R" this leaves "KOI8-R".
  const std::string_view named = type->substr(at + 8);
  charset = std::string(named.substr(0, named.find_first_of("; ")));
  const std::string c = lower(charset);
  return c != "utf-8" && c != "utf8" && c != "ascii" && c != "us-ascii";
}

// A translation reads when it is well-formed UTF-8, not empty, and names the arguments its
// Russian text names, each taken alike.
bool reads(const std::string& form, const std::optional<std::string>& wanted) {
  // Two empty optionals compare equal, so `wanted` must hold a value before this is called; read()
  // tests that first.
  return !form.empty() && movie::well_formed_utf8(form) && movie::placeholders(form) == wanted;
}

}  // namespace

std::shared_ptr<const Catalogue> Catalogue::read(std::string language, std::string_view bytes, std::string& error,
                                                 size_t& refused) {
  refused = 0;
  const std::optional<std::vector<MoEntry>> entries = read_mo(bytes, error);
  if (!entries) return nullptr;
  // The constructor is private, out of std::make_shared's reach.
  std::shared_ptr<Catalogue> c(new Catalogue(std::move(language)));
  for (const MoEntry& e : *entries) {
    if (!e.original.empty() || !e.context.empty() || e.forms.empty()) continue;
    const std::string& header = e.forms.front();
    if (std::string charset; other_charset(header, charset)) {
      error = "its texts are in " + charset + ", not in UTF-8";
      return nullptr;
    }
    if (const std::optional<std::string_view> line = header_field(header, "Plural-Forms")) {
      const std::optional<PluralRule> rule = PluralRule::parse(*line);
      // A header without this line leaves rule_reads_ true and the default rule in force.
      c->rule_reads_ = rule.has_value();
      if (rule) c->rule_ = *rule;
    }
  }
  for (const MoEntry& e : *entries) {
    // The header, and texts of a context: the game asks for none.
    if (e.original.empty() || !e.context.empty()) continue;
    const bool plural = !e.plural.empty();
    // Forms are held to the Russian plural, so for "%d очков" the pair "%d point", "points" is
    // refused whole.
    const std::optional<std::string> wanted = movie::placeholders(plural ? e.plural : e.original);
    // plural() indexes forms with the rule's result, so their number must match the rule's.
    const bool forms_fit = plural ? c->rule_reads_ && e.forms.size() == c->rule_.forms() : e.forms.size() == 1;
    const bool all_read =
        wanted && std::all_of(e.forms.begin(), e.forms.end(), [&](const std::string& f) { return reads(f, wanted); });
    if (!forms_fit || !all_read) {
      ++refused;
      continue;
    }
    // When an original occurs twice, the later sound entry replaces the earlier.
    c->texts_[e.original] = Entry{e.plural, e.forms};
  }
  return c;
}

const std::string* Catalogue::text(std::string_view russian) const {
  const auto it = texts_.find(russian);
  // An entry without a plural was stored with exactly one form, so front() exists.
  if (it == texts_.end() || !it->second.plural.empty()) return nullptr;
  return &it->second.forms.front();
}

const std::string* Catalogue::plural(std::string_view russian, std::string_view russian_plural, unsigned long n) const {
  const auto it = texts_.find(russian);
  if (it == texts_.end() || it->second.plural.empty() || it->second.plural != russian_plural) return nullptr;
  const std::optional<size_t> form = rule_.form(n);
  return form ? &it->second.forms[*form] : nullptr;
}

}  // namespace quelt::language
