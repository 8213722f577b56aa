#pragma once
// Reading what still reads out of a damaged store, and copying it into a fresh one.
//
// SQLite stops a scan at the first damaged page. Each table is read forwards until the scan
// fails, then backwards from its end down to the last row the forward scan gave, so only the
// rows on the damaged pages (and between two of them) are lost.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace quelt::registry {

struct Salvage {
  // False when the store's tables could not even be found: nothing of it is ours to keep.
  bool readable = false;
  std::vector<std::string> keys;
  struct Value {
    std::string path, name, data;
  };
  std::vector<Value> values;
};

Salvage read_what_reads(sqlite3* damaged);

// Writes the salvage into `fresh` (a store with our tables) in one transaction, with every key
// that a kept value needs, so no value is left hidden under a lost key. False if it fails.
bool copy_salvage(sqlite3* fresh, const Salvage& salvage);

}  // namespace quelt::registry
