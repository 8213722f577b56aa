/*
 * Turns a transfer string into a table of numbers and number lists, and answers lookups in it.
 * parse_data cuts the string at "|", "=" and "," and stores each result through set; number and
 * numbers both go through find and give nothing when the key is absent or of the other kind.
 */
#include "config/tuning_table.h"

#include <cmath>

namespace quelt::config {

namespace {

// An empty text gives one empty piece and a closing separator a last empty one, so the result is
// never empty and parts[0] exists. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  for (;;) {
    std::size_t at = text.find(sep);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

void TuningTable::set(std::string key, movie::Value value) {
  entries_.insert_or_assign(std::move(key), std::move(value));
}

const movie::Value* TuningTable::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<double> TuningTable::number(std::string_view key) const {
  const movie::Value* v = find(key);
  // is_number comes before number(), and text that did not parse was stored as NaN, which isfinite
  // turns into "absent".
  if (v == nullptr || !v->is_number() || !std::isfinite(v->number())) return std::nullopt;
  return v->number();
}

double TuningTable::number_or(std::string_view key, double fallback) const { return number(key).value_or(fallback); }

std::optional<std::vector<double>> TuningTable::numbers(std::string_view key) const {
  const movie::Value* v = find(key);
  if (v == nullptr || !v->is_array()) return std::nullopt;
  std::vector<double> out;
  out.reserve(v->array().size());
  for (const movie::Value& element : v->array()) out.push_back(element.number());
  return out;
}

void parse_data(std::string_view text, TuningTable& target) {
  for (std::string_view piece : split(text, '|')) {
    std::vector<std::string_view> parts = split(piece, '=');
    // A piece without "=", such as the single empty one of an empty text, is skipped.
    if (parts.size() < 2) continue;
    std::vector<std::string_view> items = split(parts[1], ',');
    // "a=5" is stored as a number, "a=5,6" as an array; "a=" has one empty item and becomes NaN.
    if (items.size() == 1) {
      target.set(std::string(parts[0]), movie::number_of(parts[1]));
    } else {
      movie::Value::Array array;
      array.reserve(items.size());
      for (std::string_view item : items) array.emplace_back(movie::number_of(item));
      target.set(std::string(parts[0]), std::move(array));
    }
  }
}

TuningTable parsed(std::string_view text) {
  TuningTable t;
  parse_data(text, t);
  return t;
}

const TuningTable& or_empty(const TuningTable* table) {
  // Static, so the returned reference stays valid after the call.
  static const TuningTable kEmpty;
  return table ? *table : kEmpty;
}

}  // namespace quelt::config
