#pragma once
// What the registry's parts share: the open SQLite connection, its cached statements and the key
// operations over the store's tables (schema.h), which the registry, the schema's upgrade and the
// salvage all write through.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/registry/registry.h"

namespace quelt::registry {

class Statement;
class Keeper;

struct Registry::Impl {
  std::filesystem::path file;
  sqlite3* db = nullptr;
  State state = State::ok;
  std::unordered_map<const char*, sqlite3_stmt*> statements;
  uint64_t rollbacks = 0;  // transactions that ended without committing
  // Key numbers by path in lower case, as this connection found or made them: good while the
  // stamp is the one they were found under, which holds all through a transaction of ours.
  std::unordered_map<std::string, int64_t> known;
  Registry::Stamp known_under;
  // Checkpoints and the backup at start, on a thread of their own; only for a store kept in a file.
  std::unique_ptr<Keeper> keeper;

  Impl();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // A statement of `sql` (a string literal: it is cached by its address), reset after use.
  Statement prepare(const char* sql);
  // Runs such a statement that gives no rows ("BEGIN", "COMMIT"); false when it fails.
  bool run(const char* sql);
  // An Error for the failed step `doing` ("read", "write"), naming the file and SQLite's reason.
  Error failure(std::string_view doing) const;

  Registry::Stamp stamp();
  sqlite3_stmt* cached(const char* sql);  // null when it cannot be prepared
  // Forgets the key numbers it knows when the store may have changed under them; outside a
  // transaction, or when `starting` one, since inside it nothing else can.
  void check_known(bool starting = false);
  // The key's number, if it exists. `path` is normalised.
  std::optional<int64_t> find(std::string_view path);
  // The key's number, making it and any missing parent first.
  int64_t make(std::string_view path);
  std::optional<int64_t> look_up(std::string_view path, bool making);
  void write(int64_t key, std::string_view name, std::string_view value);
};

class Statement {
 public:
  Statement(Registry::Impl& impl, sqlite3_stmt* stmt) : impl_(impl), stmt_(stmt) {}
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, int64_t number);
  // True while a row is there; throws Error when the step fails. `doing` names it in the error.
  bool step(std::string_view doing);
  std::string text(int column) const;
  int64_t integer(int column) const;
  bool is_null(int column) const;

 private:
  Registry::Impl& impl_;
  sqlite3_stmt* stmt_;
};

// In lower case, as keys match: SQLite's NOCASE folds the ASCII letters alone.
std::string fold(std::string_view text);

// A key path without its leading and trailing "\"; std::invalid_argument for an empty one or one
// with an empty part.
std::string normalise(std::string_view path);

// One key with every value it holds: what the salvage and the schema's upgrade carry over.
struct Record {
  std::string path;
  std::vector<std::pair<std::string, std::string>> values;
};

// Writes the records into the store open in `db` (which has our tables), each key with its
// parents. What failed, or nothing.
std::optional<std::string> write_records(sqlite3* db, const std::vector<Record>& records);

}  // namespace quelt::registry
