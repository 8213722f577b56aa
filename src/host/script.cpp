/*
 * Turns script text into directives in one pass: each line is cut into words, the first word names
 * the directive, and the rest must match the count the table gives for it. Blank and comment-only
 * lines yield nothing but still advance the line number that errors carry. The first bad line
 * throws, so a caller gets the whole script or none of it. Arguments stay text here; whether one
 * is a number is checked only when number_arg reads it.
 */
#include "host/script.h"

#include <charconv>
#include <map>

namespace quelt::host {

namespace {

// How many arguments each directive takes.
const std::map<std::string, size_t, std::less<>>& arities() {
  static const std::map<std::string, size_t, std::less<>> table{
      {"frames", 1},
      {"mouse", 2},
      {"down", 0},
      {"up", 0},
      {"click", 2},
      {"press", 1},
      {"key", 1},
      {"type", 1},
      {"type-key", 1},
      {"rclick", 0},
      {"focus-out", 0},
      {"focus-in", 0},
      {"minimize", 0},
      {"restore", 0},
      {"close", 0},
      {"send", 2},
      {"set", 2},
      {"get", 1},
      {"dump", 0},
      {"shot", 1},
      {"board", 1},
      {"level", 1},
      {"key-down", 1},
      {"key-up", 1},
      {"pad", 1},
      {"pad-down", 1},
      {"pad-up", 1},
      {"pad-connect", 0},
      {"pad-disconnect", 0},
  };
  return table;
}

// Counting \r as space keeps a CRLF line end from sticking to the last word.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The quoted text that starts at line[i], its escapes read, and i moved past its closing quote.
std::string quoted(std::string_view line, size_t& i, int number) {
  std::string word;
  for (++i; i < line.size();) {
    char ch = line[i++];
    if (ch == '"') return word;
    if (ch == '\\' && i < line.size()) {
      const char e = line[i++];
      ch = e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    word += ch;
  }
  throw ScriptError(number, "unterminated quoted text");
}

// Splits one line into words; a quoted text is one word. Stops at a "#" outside quotes.
std::vector<std::string> split(std::string_view line, int number) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (is_space(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      // An empty pair of quotes still adds a word, so send getPlayers "" has its two arguments.
      words.push_back(quoted(line, i, number));
      continue;
    }
    // Inside a bare word, # and quotes are ordinary characters: a#b is one word.
    const size_t start = i;
    while (i < line.size() && !is_space(line[i])) ++i;
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::vector<Directive> parse_script(std::string_view text) {
  std::vector<Directive> script;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    std::vector<std::string> words = split(text.substr(start, end - start), number);
    start = end + 1;
    if (words.empty()) continue;
    // Needs at least one word, as the check above ensures; the name is moved out and the rest
    // copied.
    Directive d{number, std::move(words.front()), {words.begin() + 1, words.end()}};
    const auto it = arities().find(d.name);
    if (it == arities().end()) throw ScriptError(number, "unknown directive \"" + d.name + "\"");
    // A shot may name its picture's size: "shot FILE.png 1920 1080"; a pad may be one without a
    // mapping: "pad-connect unmapped".
    const bool sized_shot = d.name == "shot" && d.args.size() == 3;
    const bool unmapped_pad = d.name == "pad-connect" && d.args.size() == 1 && d.args[0] == "unmapped";
    if (d.args.size() != it->second && !sized_shot && !unmapped_pad)
      throw ScriptError(number, d.name + " takes " + std::to_string(it->second) + " argument(s)");
    script.push_back(std::move(d));
  }
  return script;
}

double number_arg(const Directive& d, size_t index) {
  const std::string& s = d.args.at(index);
  double v = 0;
  // Checking the end as well rejects a number with a tail, such as 12px; an empty argument fails
  // through ec.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size())
    throw ScriptError(d.line, d.name + ": \"" + s + "\" is not a number");
  return v;
}

}  // namespace quelt::host
