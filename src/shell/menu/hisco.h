#pragma once
// The "hisco" reply: three tables joined by "|" (adventure, endless, logic), each ten entries
// joined by ";", each entry a name and a score joined by ",". Names may hold the separators
// themselves; such a name splits the reply as the separators fall.

#include <array>
#include <string_view>
#include <vector>

#include "platform/movie/value.h"

namespace quelt::shell {

inline constexpr int kScoreLines = 10;

struct ScoreEntry {
  movie::Value name;   // the piece before the entry's first ","
  movie::Value score;  // the piece after it, undefined when the entry has no ","
};

// At most ten entries a table, by position; a table missing from the reply has none.
using ScoreTables = std::array<std::vector<ScoreEntry>, 3>;

ScoreTables parse_hisco(std::string_view hisco);

}  // namespace quelt::shell
