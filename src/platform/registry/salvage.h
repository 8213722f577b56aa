#pragma once
// Reading a store record by record, as far as it still reads, and rebuilding a damaged one from
// what reads of it and of its backup.
//
// A record is one key with every value it holds: a player, a high-score entry, the volumes. Each
// is looked up on its own, from the top of the store's trees, so a damaged page costs only the
// records that have rows on it (or below it), and a record is taken only when all of it reads:
// never a name from one file and a score from the other.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/registry/registry_impl.h"

namespace quelt::registry {

struct Reading {
  // False when the store's tables could not even be found: nothing of it is ours to keep.
  bool readable = false;
  struct Entry {
    std::string path;
    bool whole = false;  // the key and all its values read; else `values` is empty
    std::vector<std::pair<std::string, std::string>> values;
  };
  std::map<std::string, Entry> entries;  // by the path in lower case, as keys match
  // Of a store of this version: where each key that was found sits (its parent's number, its
  // name). A backup's tell where a damaged store's lost key rows had their keys, as numbers are
  // never used twice.
  std::unordered_map<int64_t, std::pair<int64_t, std::string>> key_rows;
};

// The records of the store open in `db`, of either schema version. `hints` (a reading of the
// store's backup) places the values whose key rows no longer read.
Reading read_records(sqlite3* db, const Reading* hints = nullptr);

// A damaged store made again from its reading and its backup's: each record from the damaged
// store where it reads whole, else from the backup where it does there; the series the options
// name are kept without gaps.
struct Rebuilt {
  std::vector<Record> records;
  int from_store = 0, from_backup = 0;
  int made_again = 0;  // lost from both and made again to keep a series' numbers
  int lost = 0;        // lost from both
};
Rebuilt rebuild(const Reading& store, const Reading& backup, const Options& options);

// The damaged store in `file` (open in `damaged`, or not even that) rebuilt with its backup's
// help, and what became of its records, for the one line that says so.
struct Salvage {
  bool any = false;  // anything of either file was ours to read
  Rebuilt rebuilt;
  std::string account;  // "117 records that still read in it and 3 from its backup of <time>, ..."
};
Salvage salvage(sqlite3* damaged, const std::filesystem::path& file, const Options& options);

// Writes the records into `fresh`, a new store with our tables, in one transaction; what failed,
// or nothing.
std::optional<std::string> write_fresh(sqlite3* fresh, const std::vector<Record>& records);

}  // namespace quelt::registry
