#include "platform/registry/salvage.h"

#include <functional>

#include "platform/registry/schema.h"

namespace quelt::registry {
namespace {

using Row = std::vector<std::string>;

// Steps `sql` (with `bounds` bound from ?1 on), handing each row to `take`; stops at the end or
// at the first row that does not read. False when the statement cannot even be prepared.
bool scan(sqlite3* db, const char* sql, const Row& bounds, const std::function<void(Row)>& take) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
  for (size_t i = 0; i < bounds.size(); ++i)
    sqlite3_bind_text(stmt, static_cast<int>(i + 1), bounds[i].data(), static_cast<int>(bounds[i].size()),
                      SQLITE_TRANSIENT);
  const int columns = sqlite3_column_count(stmt);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    Row row;
    for (int c = 0; c < columns; ++c) {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))) : std::string());
    }
    take(std::move(row));
  }
  sqlite3_finalize(stmt);
  return true;
}

struct TableScans {
  const char* forwards;
  const char* backwards;           // the whole table, from its end
  const char* backwards_to_bound;  // from its end down to just after the bound
};

constexpr TableScans kKeyScans{"SELECT path FROM keys ORDER BY path", "SELECT path FROM keys ORDER BY path DESC",
                               "SELECT path FROM keys WHERE path > ?1 ORDER BY path DESC"};

constexpr TableScans kValueScans{"SELECT path, name, data FROM key_values ORDER BY path, name",
                                 "SELECT path, name, data FROM key_values ORDER BY path DESC, name DESC",
                                 "SELECT path, name, data FROM key_values WHERE (path, name) > (?1, ?2) "
                                 "ORDER BY path DESC, name DESC"};

// The rows of one table that still read, in no particular order; false if it cannot be read.
bool read_table(sqlite3* db, const TableScans& scans, size_t key_columns, std::vector<Row>& rows) {
  if (!scan(db, scans.forwards, {}, [&](Row row) { rows.push_back(std::move(row)); })) return false;
  Row bound;
  if (!rows.empty()) bound.assign(rows.back().begin(), rows.back().begin() + static_cast<long>(key_columns));
  const char* backwards = bound.empty() ? scans.backwards : scans.backwards_to_bound;
  scan(db, backwards, bound, [&](Row row) { rows.push_back(std::move(row)); });
  return true;
}

}  // namespace

Salvage read_what_reads(sqlite3* damaged) {
  Salvage salvage;
  // Another program's tables are never taken for ours, whatever they are called.
  auto id = query_one(damaged, "PRAGMA application_id");
  if (id && *id != "0" && *id != std::to_string(kApplicationId)) return salvage;

  std::vector<Row> keys, values;
  const bool keys_read = read_table(damaged, kKeyScans, 1, keys);
  const bool values_read = read_table(damaged, kValueScans, 2, values);
  salvage.readable = keys_read || values_read;
  for (auto& row : keys) salvage.keys.push_back(std::move(row[0]));
  for (auto& row : values) salvage.values.push_back({std::move(row[0]), std::move(row[1]), std::move(row[2])});
  return salvage;
}

bool copy_salvage(sqlite3* fresh, const Salvage& salvage) {
  if (!exec(fresh, "BEGIN IMMEDIATE")) return false;
  sqlite3_stmt* key = nullptr;
  sqlite3_stmt* value = nullptr;
  bool ok =
      sqlite3_prepare_v2(fresh, "INSERT OR IGNORE INTO keys (path) VALUES (?1)", -1, &key, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(fresh,
                         "INSERT OR IGNORE INTO key_values (path, name, data) "
                         "VALUES (?1, ?2, ?3)",
                         -1, &value, nullptr) == SQLITE_OK;
  auto run = [&](sqlite3_stmt* stmt, std::initializer_list<std::string_view> texts) {
    int i = 1;
    for (std::string_view t : texts)
      sqlite3_bind_text(stmt, i++, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    ok = ok && sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
  };
  // A key and each of its parents, as creating a key makes them.
  auto add_key = [&](std::string_view path) {
    for (size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
      run(key, {path.substr(0, end)});
      if (end == std::string_view::npos) break;
    }
  };
  for (const auto& path : salvage.keys)
    if (ok) add_key(path);
  for (const auto& v : salvage.values) {
    if (!ok) break;
    add_key(v.path);
    run(value, {v.path, v.name, v.data});
  }
  sqlite3_finalize(key);
  sqlite3_finalize(value);
  ok = ok && exec(fresh, "COMMIT");
  if (!ok) exec(fresh, "ROLLBACK");
  return ok;
}

}  // namespace quelt::registry
