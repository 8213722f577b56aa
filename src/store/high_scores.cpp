#include "store/high_scores.h"

#include <utility>

#include "store/decimal.h"
#include "store/keys.h"

namespace quelt::store {
namespace {

std::string table_key(int32_t game_type) {
  // The word is used unchecked, so game types here must be 0 to 2; offer tests its own before
  // building a key.
  return std::string(kHighScoreKey) + "\\" + std::string(*mode_word(game_type)) + " Game";
}

std::string entry_key(int32_t game_type, int place) { return table_key(game_type) + "\\" + std::to_string(place); }

ScoreEntry default_entry(int place) { return {"Bug" + std::to_string(place + 1), 5000 - 500 * place}; }

void write_entry(registry::Key& key, const ScoreEntry& entry) {
  key.write("name", entry.name);
  key.write("score", std::to_string(entry.score));
}

// Runs the repairs of one read. When the store cannot be written and that is allowed, the later
// repairs are skipped and the defaults are answered from memory.
class Repairs {
 public:
  explicit Repairs(bool may_fail) : may_fail_(may_fail) {}
  template <typename Write>
  void operator()(Write&& write) {
    if (!can_) return;
    try {
      write();
    } catch (const registry::Error&) {
      if (!may_fail_) throw;
      can_ = false;
    }
  }

 private:
  bool may_fail_;
  bool can_ = true;
};

using Subkey = registry::Registry::Subkey;

// An entry as stored; nothing when its score is not a number.
std::optional<ScoreEntry> stored_entry(const Subkey& key) {
  ScoreEntry entry;
  entry.name = key.value("name");
  const std::string score = key.value("score");
  if (score.empty()) return entry;
  auto n = parse_decimal(score);
  if (!n) return std::nullopt;
  entry.score = *n;
  return entry;
}

// A table's entries in one read of the keys "0" to "9" below it, in stored order; a missing entry
// is its default, written back. False when a stored score is not a number.
bool read_table(registry::Registry& registry, int32_t game_type, ScoreTable& table, Repairs& repair) {
  const std::vector<Subkey> entries = registry.subkeys(table_key(game_type));
  std::array<const Subkey*, 10> at{};
  for (const auto& e : entries)
    if (e.name.size() == 1 && e.name[0] >= '0' && e.name[0] <= '9') at[static_cast<size_t>(e.name[0] - '0')] = &e;
  for (int place = 0; place < 10; ++place) {
    ScoreEntry& entry = table[static_cast<size_t>(place)];
    if (const Subkey* key = at[static_cast<size_t>(place)]) {
      auto stored = stored_entry(*key);
      if (!stored) return false;
      entry = std::move(*stored);
    } else {
      entry = default_entry(place);
      repair([&] {
        registry::Key made = registry.create_key(entry_key(game_type, place));
        write_entry(made, entry);
      });
    }
  }
  return true;
}

// "hisco": each table's entries as "name,score" joined by ";", the tables joined by "|".
std::string hisco_text(const std::array<ScoreTable, 3>& tables) {
  std::string text;
  for (size_t t = 0; t < tables.size(); ++t) {
    if (t > 0) text += "|";
    for (size_t place = 0; place < tables[t].size(); ++place) {
      if (place > 0) text += ";";
      text += tables[t][place].name + "," + std::to_string(tables[t][place].score);
    }
  }
  return text;
}

}  // namespace

void sort_table(ScoreTable& table) {
  // Each pass sinks the lowest remaining score to the end, so nine passes settle ten entries; the
  // strict comparison leaves ties unswapped.
  for (int pass = 0; pass < 9; ++pass) {
    bool swapped = false;
    for (size_t j = 0; j + 1 < table.size(); ++j) {
      if (table[j + 1].score > table[j].score) {
        std::swap(table[j], table[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

std::optional<HighScores::Tables> HighScores::read(bool repairs_may_fail) {
  Repairs repair(repairs_may_fail);
  if (!registry_.open_key(table_key(0))) {
    repair([&] {
      registry_.create_key(kVendorKey);
      registry_.create_key(kRootKey);
      registry_.create_key(kHighScoreKey);
      for (int32_t t = 0; t < 3; ++t) registry_.create_key(table_key(t));
    });
  }
  Tables read;
  for (int32_t t = 0; t < 3; ++t)
    if (!read_table(registry_, t, read.tables[static_cast<size_t>(t)], repair)) return std::nullopt;
  read.text = hisco_text(read.tables);
  for (auto& table : read.tables) sort_table(table);
  return read;
}

std::optional<std::string> HighScores::read_text() {
  auto read_tables = read(true);
  if (!read_tables) return std::nullopt;
  return std::move(read_tables->text);
}

bool HighScores::offer(int32_t game_type, const std::string& player, int32_t score) {
  auto read_tables = read(false);
  // The game type is tested after the read, so a refused call may still have stored defaults.
  if (!read_tables || !mode_word(game_type)) return false;
  ScoreTable& table = read_tables->tables[static_cast<size_t>(game_type)];
  // read has sorted the table, so place 9 is the lowest; a new 5000 starts there and rises to just
  // below an old 5000.
  if (score > table[9].score) table[9] = {player, score};
  sort_table(table);
  for (int place = 0; place < 10; ++place) {
    if (auto key = registry_.open_key(entry_key(game_type, place)))
      write_entry(*key, table[static_cast<size_t>(place)]);
  }
  return true;
}

}  // namespace quelt::store
