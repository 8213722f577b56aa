/*
 * Filling a pattern and describing the arguments it takes go through one reader of placeholders,
 * so both agree on what counts as one. Each caller walks the pattern and passes in its count of
 * unnumbered placeholders, as the reader keeps no state. A length of 0 coming back means the "%"
 * is ordinary text.
 */
#include "platform/movie/placeholders.h"

namespace quelt::movie {

namespace {

// More arguments than any text of the game takes; a larger number starts no placeholder.
constexpr size_t kMostArguments = 9;

struct Placeholder {
  size_t length = 0;     // characters from its "%", 0 where none starts
  bool percent = false;  // "%%"
  bool numbered = false;
  size_t argument = 0;  // from 0; for an unnumbered one, its place among them
  char conversion = 0;
};

// The placeholder at `at`, where `pattern` has a "%"; `unnumbered` counts those before it.
Placeholder read_placeholder(std::string_view pattern, size_t at, size_t unnumbered) {
  Placeholder p;
  size_t k = at + 1;
  if (k < pattern.size() && pattern[k] == '%') {
    p.length = 2;
    p.percent = true;
    return p;
  }
  p.argument = unnumbered;
  // The digit counts from 1, so "%2$d" gives argument 1. "%0$s" does not enter here and is refused
  // below at its "0".
  if (k + 1 < pattern.size() && pattern[k] >= '1' && pattern[k] <= '9' && pattern[k + 1] == '$') {
    p.numbered = true;
    p.argument = static_cast<size_t>(pattern[k] - '1');
    k += 2;
  }
  // This also catches a pattern that ends after the "$", as "%9$" does.
  if (k >= pattern.size() || (pattern[k] != 's' && pattern[k] != 'd')) return {};
  if (p.argument >= kMostArguments) return {};
  p.conversion = pattern[k];
  p.length = k + 1 - at;
  return p;
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  size_t unnumbered = 0;
  for (size_t i = 0; i < pattern.size();) {
    const Placeholder p = pattern[i] == '%' ? read_placeholder(pattern, i, unnumbered) : Placeholder{};
    if (p.length == 0) {
      out += pattern[i++];
      continue;
    }
    if (p.percent) {
      out += '%';
    } else {
      // An argument past the list adds nothing but is still counted, so those after it keep their
      // places.
      if (p.argument < args.size()) out += *(args.begin() + p.argument);
      if (!p.numbered) ++unnumbered;
    }
    i += p.length;
  }
  return out;
}

std::string fill(std::string_view pattern, long number) { return fill(pattern, {std::to_string(number)}); }

std::optional<std::string> placeholders(std::string_view pattern) {
  std::string taken;
  size_t unnumbered = 0;
  bool any_numbered = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    const Placeholder p = read_placeholder(pattern, i, unnumbered);
    if (p.length == 0) continue;
    // The loop's own step takes the last character: "%1$s" skips 3 here and 1 there.
    i += p.length - 1;
    if (p.percent) continue;
    if (p.numbered ? unnumbered > 0 : any_numbered) return std::nullopt;
    any_numbered = any_numbered || p.numbered;
    if (!p.numbered) ++unnumbered;
    // Arguments may come out of order: "%2$d" gives "--" and then "-d", and a later "%1$s" makes
    // it "sd".
    if (taken.size() <= p.argument) taken.resize(p.argument + 1, '-');
    if (taken[p.argument] != '-' && taken[p.argument] != p.conversion) return std::nullopt;
    taken[p.argument] = p.conversion;
  }
  return taken;
}

}  // namespace quelt::movie
