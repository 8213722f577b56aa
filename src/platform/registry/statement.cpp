#include "platform/registry/registry_impl.h"

namespace quelt::registry {

Registry::Impl::~Impl() {
  for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
  sqlite3_close(db);
}

Statement Registry::Impl::prepare(const char* sql) {
  auto& stmt = statements[sql];
  if (stmt == nullptr && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    statements.erase(sql);
    throw failure("read");
  }
  return Statement(*this, stmt);
}

Error Registry::Impl::failure(std::string_view doing) const {
  std::string reason = sqlite3_errmsg(db);
  int code = sqlite3_errcode(db);
  if (!unwritable_reason.empty() && (code == SQLITE_READONLY || code == SQLITE_CANTOPEN)) reason = unwritable_reason;
  return Error("cannot " + std::string(doing) + " the store " + file.string() + ": " + reason);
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

bool Statement::step(std::string_view doing) {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw impl_.failure(doing);
}

std::string Statement::text(int column) const {
  auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : "";
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

}  // namespace quelt::registry
