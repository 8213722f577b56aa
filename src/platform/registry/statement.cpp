/*
 * Each SQL text is prepared once per connection and then lent out again and again. A borrowed
 * statement is bound, stepped and read, and its destructor resets it for the next borrower. Two
 * borrowers of one SQL text share the same SQLite statement, so their uses must not overlap.
 */
#include "platform/registry/keeper.h"
#include "platform/registry/registry_impl.h"

namespace quelt::registry {

Registry::Impl::~Impl() {
  // The keeper's connection goes first, so that closing this one, the last, folds the log into
  // the store and removes it.
  keeper.reset();
  // SQLite refuses to close a connection that still has unfinalized statements, so these go first.
  for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
  sqlite3_close(db);
}

sqlite3_stmt* Registry::Impl::cached(const char* sql) {
  auto& stmt = statements[sql];
  if (stmt == nullptr && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    // The lookup above has already made an empty entry; dropping it leaves `stmt` dangling, hence
    // the plain nullptr.
    statements.erase(sql);
    return nullptr;
  }
  return stmt;
}

Statement Registry::Impl::prepare(const char* sql) {
  sqlite3_stmt* stmt = cached(sql);
  if (!stmt) throw failure("read");
  return Statement(*this, stmt);
}

bool Registry::Impl::run(const char* sql) {
  sqlite3_stmt* stmt = cached(sql);
  if (!stmt) return false;
  const int rc = sqlite3_step(stmt);
  // Without the reset the cached statement would stay mid-run and could hold its locks. A
  // statement that yields a row counts as failed here.
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

Error Registry::Impl::failure(std::string_view doing) const {
  return Error("cannot " + std::string(doing) + " the store " + file.string() + ": " + sqlite3_errmsg(db));
}

Statement::~Statement() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

Statement& Statement::bind(int index, std::string_view text) {
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    throw impl_.failure("read");
  return *this;
}

Statement& Statement::bind(int index, int64_t number) {
  if (sqlite3_bind_int64(stmt_, index, number) != SQLITE_OK) throw impl_.failure("read");
  return *this;
}

bool Statement::step(std::string_view doing) {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw impl_.failure(doing);
}

std::string Statement::text(int column) const {
  auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The length is asked after the text, as fetching the text may convert the value. NULL reads as
  // "".
  return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : "";
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Statement::is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

}  // namespace quelt::registry
