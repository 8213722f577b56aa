#pragma once
// A tuning table of the movie (`adv_vars`, `endl_vars`, `vol_vars`): what `parse_data` makes of a
// transfer string, a map from key to a number or an array of numbers.
//
// A missing key is never an error: every reader has a default. Read a table through the typed
// lookups of catalogue.h, which know each key's name and default; `find` is for the rare reader
// that needs the stored value itself.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/value.h"

namespace quelt::config {

class TuningTable {
 public:
  // Stores a value under a key, replacing what the key held.
  void set(std::string key, movie::Value value);

  // The stored value, or nullptr when the table holds no such key.
  const movie::Value* find(std::string_view key) const;

  // The key's number; nothing when the key is missing, holds an array, or holds NaN or an
  // infinity (a value that did not parse is treated as absent, so the reader's default applies).
  std::optional<double> number(std::string_view key) const;
  double number_or(std::string_view key, double fallback) const;

  // The key's list of numbers, as written; nothing when the key is missing or holds a single
  // number (a one-element list is not a row). Elements that did not parse are NaN.
  std::optional<std::vector<double>> numbers(std::string_view key) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  std::map<std::string, movie::Value, std::less<>> entries_;
};

// The table itself, or before it has arrived (null) an empty one, in which every reader finds its
// default.
const TuningTable& or_empty(const TuningTable* table);

// Fills `target` from a transfer string: the text is cut at every "|"; in each piece the key is
// what comes before the first "=" and the value text what lies between the first and the second
// "=". A value text with no "," is stored as number(value text), one with commas as an array of
// number(piece), in order. A later piece overrides an earlier one of the same key. A piece
// without "=" has no value and stores nothing.
void parse_data(std::string_view text, TuningTable& target);
// The table a transfer string fills from empty.
TuningTable parsed(std::string_view text);

}  // namespace quelt::config
