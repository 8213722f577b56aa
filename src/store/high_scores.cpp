#include "store/high_scores.h"

#include <utility>

#include "store/decimal.h"
#include "store/keys.h"

namespace quelt::store {
namespace {

std::string table_key(int32_t game_type) {
  return std::string(kHighScoreKey) + "\\" + std::string(*mode_word(game_type)) + " Game";
}

std::string entry_key(int32_t game_type, int place) { return table_key(game_type) + "\\" + std::to_string(place); }

ScoreEntry default_entry(int place) { return {"Bug" + std::to_string(place + 1), 5000 - 500 * place}; }

void write_entry(registry::Key& key, const ScoreEntry& entry) {
  key.write("name", entry.name);
  key.write("score", std::to_string(entry.score));
}

}  // namespace

void sort_table(ScoreTable& table) {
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
  bool can_repair = true;
  // Runs a repair; when the store cannot be written and that is allowed, later repairs are skipped
  // and the defaults are answered from memory.
  auto repair = [&](auto&& write) {
    if (!can_repair) return;
    try {
      write();
    } catch (const registry::Error&) {
      if (!repairs_may_fail) throw;
      can_repair = false;
    }
  };

  if (!registry_.open_key(table_key(0))) {
    repair([&] {
      registry_.create_key(kVendorKey);
      registry_.create_key(kRootKey);
      registry_.create_key(kHighScoreKey);
      for (int32_t t = 0; t < 3; ++t) registry_.create_key(table_key(t));
    });
  }

  Tables read;
  for (int32_t t = 0; t < 3; ++t) {
    // Each table's entries in one read: the keys "0" to "9" below it.
    const std::vector<registry::Registry::Subkey> entries = registry_.subkeys(table_key(t));
    std::array<const registry::Registry::Subkey*, 10> at{};
    for (const auto& e : entries)
      if (e.name.size() == 1 && e.name[0] >= '0' && e.name[0] <= '9') at[static_cast<size_t>(e.name[0] - '0')] = &e;
    for (int place = 0; place < 10; ++place) {
      ScoreEntry& entry = read.tables[static_cast<size_t>(t)][static_cast<size_t>(place)];
      if (const registry::Registry::Subkey* key = at[static_cast<size_t>(place)]) {
        entry.name = key->value("name");
        std::string score = key->value("score");
        if (!score.empty()) {
          auto n = parse_decimal(score);
          if (!n) return std::nullopt;
          entry.score = *n;
        }
      } else {
        entry = default_entry(place);
        repair([&] {
          registry::Key made = registry_.create_key(entry_key(t, place));
          write_entry(made, entry);
        });
      }
      read.text += entry.name + "," + std::to_string(entry.score);
      if (place < 9) read.text += ";";
      else if (t < 2) read.text += "|";
    }
  }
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
  if (!read_tables || !mode_word(game_type)) return false;
  ScoreTable& table = read_tables->tables[static_cast<size_t>(game_type)];
  if (score > table[9].score) table[9] = {player, score};
  sort_table(table);
  for (int place = 0; place < 10; ++place) {
    if (auto key = registry_.open_key(entry_key(game_type, place)))
      write_entry(*key, table[static_cast<size_t>(place)]);
  }
  return true;
}

}  // namespace quelt::store
