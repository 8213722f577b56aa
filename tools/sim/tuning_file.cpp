/*
 * Checks a tuning text strictly before the lenient reader of the game turns it into a table.
 * check_tuning() walks the lines, passes each data line to data_line_fault() and stops at the
 * first fault, which it reports with the name, the line number and the line itself. read_tuning()
 * does the same for a file's contents. A result holds either a table or an error.
 */
#include "sim/tuning_file.h"

#include <charconv>
#include <cmath>

#include "config/transfer.h"
#include "platform/files/whole_file.h"

namespace quelt::sim {

namespace {

// The one key of the shipped texts whose value is not a number: the text's date, read by no game.
constexpr std::string_view kDateKey = "data";

bool is_number(std::string_view s) {
  double v = 0;
  // Reading must reach the end of the piece: "1.0.5" stops at the second dot. isfinite refuses
  // "inf" and "nan", which from_chars accepts.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

bool key_char(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// What is wrong with a data line, or nothing.
std::optional<std::string> data_line_fault(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return "no \"=\" between a key and its value";
  const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
  if (key.empty()) return "no key before \"=\"";
  for (char c : key)
    if (!key_char(c)) return "a key is made of letters, digits and \"_\"";
  // Placed after the checks of the key but before those of the value, so a date passes.
  if (key == kDateKey) return std::nullopt;
  if (value.empty()) return "no value after \"=\"";
  // Empty pieces are faults: "1,,2" fails at its second piece, and "1," at the empty one after the
  // comma.
  for (size_t start = 0;;) {
    const size_t comma = value.find(',', start);
    const std::string_view piece = value.substr(start, comma == std::string_view::npos ? value.npos : comma - start);
    if (!is_number(piece)) return "\"" + std::string(piece) + "\" is not a number";
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return std::nullopt;
}

}  // namespace

TuningFile check_tuning(std::string_view text, const std::string& name) {
  int number = 0;
  // A last line without a newline is still checked. After a final newline one more empty line is
  // seen and skipped.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number;
    start = end + 1;
    if (line.empty() || line.front() == '/') continue;
    if (const std::optional<std::string> fault = data_line_fault(line))
      return {std::nullopt, name + ":" + std::to_string(number) + ": " + *fault + ": " + std::string(line)};
  }
  // The table is built only once each line has passed, so a bad text never yields half a table.
  config::TuningTable table;
  config::parse_data(config::transfer_string(text), table);
  return {std::move(table), {}};
}

TuningFile read_tuning(const std::string& path) {
  try {
    return check_tuning(files::read_whole(path), path);
  } catch (const files::FileError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace quelt::sim
