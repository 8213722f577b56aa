#pragma once
// What the registry's parts share: the open SQLite connection and its cached statements.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/registry/registry.h"

namespace quelt::registry {

class Statement;

struct Registry::Impl {
  std::filesystem::path file;
  sqlite3* db = nullptr;
  bool read_only = false;
  // Why nothing can be written, when the store could only be opened for reading or not at all.
  std::string unwritable_reason;
  std::unordered_map<const char*, sqlite3_stmt*> statements;
  uint64_t rollbacks = 0;  // transactions that ended without committing

  ~Impl();

  // A statement of `sql` (a string literal: it is cached by its address), reset after use.
  Statement prepare(const char* sql);
  // An Error for the failed step `doing` ("read", "write"), naming the file and SQLite's reason.
  Error failure(std::string_view doing) const;
};

class Statement {
 public:
  Statement(Registry::Impl& impl, sqlite3_stmt* stmt) : impl_(impl), stmt_(stmt) {}
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::string_view text);
  // True while a row is there; throws Error when the step fails. `doing` names it in the error.
  bool step(std::string_view doing);
  std::string text(int column) const;
  int64_t integer(int column) const;

 private:
  Registry::Impl& impl_;
  sqlite3_stmt* stmt_;
};

}  // namespace quelt::registry
