/*
 * Splits the reply by table, then entry, then field, dropping whatever lies beyond three tables,
 * ten entries or two fields.
 */
#include "shell/menu/hisco.h"

#include "shell/menu/split.h"

namespace quelt::shell {

ScoreTables parse_hisco(std::string_view hisco) {
  ScoreTables tables;
  const std::vector<std::string> parts = split(hisco, '|');
  for (size_t t = 0; t < tables.size() && t < parts.size(); ++t) {
    const std::vector<std::string> entries = split(parts[t], ';');
    for (size_t k = 0; k < entries.size() && k < kScoreLines; ++k) {
      const std::vector<std::string> fields = split(entries[k], ',');
      ScoreEntry e;
      // split gives one empty piece for empty text, so fields[0] exists.
      e.name = fields[0];
      if (fields.size() > 1) e.score = fields[1];
      tables[t].push_back(std::move(e));
    }
  }
  return tables;
}

}  // namespace quelt::shell
