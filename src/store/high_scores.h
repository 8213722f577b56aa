#pragma once
// The three tables of the ten best scores: "High Score\Adventure Game", "Speed Game" and
// "Logic Game", each with entry keys "0" to "9" holding "name" and "score". Every read fills a
// missing entry with its default; a write-back keeps the table sorted.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/registry/registry.h"

namespace quelt::store {

struct ScoreEntry {
  std::string name;
  int32_t score = 0;
  bool operator==(const ScoreEntry&) const = default;
};
using ScoreTable = std::array<ScoreEntry, 10>;

// Descending by score; equal scores keep their order.
void sort_table(ScoreTable& table);

class HighScores {
 public:
  explicit HighScores(registry::Registry& registry) : registry_(registry) {}

  // "getHighScore": the "hisco" text, the three tables in stored order. Nothing when a stored
  // score is not a decimal integer. When the store cannot be written, missing entries are
  // answered with their defaults all the same.
  std::optional<std::string> read_text();

  // "saveScore": `score` replaces the lowest entry of the game type's table when it beats it.
  // Refused (false) for a game type outside 0 to 2 or a stored score that is not a number.
  bool offer(int32_t game_type, const std::string& player, int32_t score);

 private:
  struct Tables {
    std::array<ScoreTable, 3> tables;
    std::string text;
  };
  std::optional<Tables> read(bool repairs_may_fail);

  registry::Registry& registry_;
};

}  // namespace quelt::store
