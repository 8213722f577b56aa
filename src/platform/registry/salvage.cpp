#include "platform/registry/salvage.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <functional>
#include <set>
#include <variant>

#include "platform/registry/backup.h"
#include "platform/registry/schema.h"
#include "platform/registry/store_files.h"

namespace quelt::registry {
namespace {

using Row = std::vector<std::string>;
using Bound = std::variant<int64_t, std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// Runs queries on a store that may be damaged, each statement prepared once.
class Reader {
 public:
  explicit Reader(sqlite3* db) : db_(db) {}
  ~Reader() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Steps `sql` (a string literal, with `bounds` bound from ?1 on), handing each row to `take`.
  // False when the statement cannot be prepared or a row does not read; the rows before it were
  // handed over.
  bool query(const char* sql, const std::vector<Bound>& bounds, const std::function<void(Row)>& take) {
    sqlite3_stmt*& stmt = statements_[sql];
    if (!stmt && sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    for (size_t i = 0; i < bounds.size(); ++i) {
      const int at = static_cast<int>(i + 1);
      if (const auto* n = std::get_if<int64_t>(&bounds[i])) {
        sqlite3_bind_int64(stmt, at, *n);
      } else {
        const std::string& text = std::get<std::string>(bounds[i]);
        sqlite3_bind_text(stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    const int columns = sqlite3_column_count(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      Row row;
      for (int c = 0; c < columns; ++c) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))) : std::string());
      }
      take(std::move(row));
    }
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  }

  // The values of one key, if all of them read.
  std::optional<Values> values_of(const char* sql, Bound key) {
    Values values;
    if (!query(sql, {std::move(key)}, [&](Row row) { values.emplace_back(std::move(row[0]), std::move(row[1])); }))
      return std::nullopt;
    return values;
  }

 private:
  sqlite3* db_;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

// A number as a damaged store may hold it: nothing for any text that is not one.
std::optional<int64_t> number(std::string_view text) {
  int64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

void add_entry(Reading& reading, std::string path, std::optional<Values> values) {
  Reading::Entry& entry = reading.entries[fold(path)];
  entry.path = std::move(path);
  entry.whole = values.has_value();
  if (values) entry.values = std::move(*values);
}

// Version 1: every row names its key's whole path. A scan stops at the first page that does not
// read, so each table is read forwards and then backwards from its end; the paths those find are
// then looked up one by one.
void read_version_1(Reader& db, Reading& reading) {
  std::set<std::string> paths;
  auto collect = [&](const char* forwards, const char* backwards, const char* backwards_to) {
    std::string last;
    db.query(forwards, {}, [&](Row row) { paths.insert(last = std::move(row[0])); });
    db.query(last.empty() ? backwards : backwards_to, last.empty() ? std::vector<Bound>{} : std::vector<Bound>{last},
             [&](Row row) { paths.insert(std::move(row[0])); });
  };
  collect("SELECT path FROM keys ORDER BY path", "SELECT path FROM keys ORDER BY path DESC",
          "SELECT path FROM keys WHERE path > ?1 ORDER BY path DESC");
  collect("SELECT DISTINCT path FROM key_values ORDER BY path",
          "SELECT DISTINCT path FROM key_values ORDER BY path DESC",
          "SELECT DISTINCT path FROM key_values WHERE path > ?1 ORDER BY path DESC");
  for (const std::string& path : paths)
    add_entry(reading, path, db.values_of("SELECT name, data FROM key_values WHERE path = ?1", path));
}

using KeyRows = std::unordered_map<int64_t, std::pair<int64_t, std::string>>;

// The key rows looked up by number, from 1 up to the highest ever given but never far past the
// last key found, so that a damaged counter cannot send the search on for ever. Gives the numbers
// whose rows did not read.
std::set<int64_t> key_rows_by_number(sqlite3* db, Reader& reader, KeyRows& rows, const Reading* hints) {
  constexpr int64_t kGap = 10000;
  int64_t highest = 0, last_seen = 0;
  if (auto n = query_one(db, "SELECT max(seq) FROM sqlite_sequence WHERE name = 'keys'"))
    highest = number(*n).value_or(0);
  if (auto n = query_one(db, "SELECT max(id) FROM keys")) last_seen = number(*n).value_or(0);
  if (hints)
    for (const auto& [id, row] : hints->key_rows) last_seen = std::max(last_seen, id);
  highest = std::max(highest, last_seen);

  std::set<int64_t> unreadable;
  for (int64_t id = 1; id <= highest && id <= last_seen + kGap; ++id) {
    const bool read = reader.query("SELECT parent, name FROM keys WHERE id = ?1", {id}, [&](Row r) {
      if (auto parent = number(r[0])) rows.emplace(id, std::pair(*parent, std::move(r[1])));
    });
    if (!read) unreadable.insert(id);
    if (!read || rows.count(id)) last_seen = std::max(last_seen, id);
  }
  return unreadable;
}

// The key rows found through the index on parent and name, from the top of the tree down.
void key_rows_by_parent(Reader& reader, KeyRows& rows) {
  std::vector<int64_t> parents{0};
  std::set<int64_t> walked;
  while (!parents.empty()) {
    const int64_t parent = parents.back();
    parents.pop_back();
    if (!walked.insert(parent).second) continue;
    auto take = [&](Row r) {
      const auto id = number(r[0]);
      if (!id) return;
      rows.emplace(*id, std::pair(parent, std::move(r[1])));
      parents.push_back(*id);
    };
    // From both ends, so a damaged page in the middle of a long list costs only its own rows.
    reader.query("SELECT id, name FROM keys INDEXED BY sqlite_autoindex_keys_1 WHERE parent = ?1 ORDER BY name",
                 {parent}, take);
    reader.query("SELECT id, name FROM keys INDEXED BY sqlite_autoindex_keys_1 WHERE parent = ?1 ORDER BY name DESC",
                 {parent}, take);
  }
}

// A key's path, if every key above it is placed.
std::optional<std::string> path_of(const KeyRows& placed, int64_t id, int depth = 0) {
  auto it = placed.find(id);
  if (it == placed.end() || depth > 64) return std::nullopt;
  if (it->second.first == 0) return it->second.second;
  auto parent = path_of(placed, it->second.first, depth + 1);
  return parent ? std::optional(*parent + "\\" + it->second.second) : std::nullopt;
}

// Version 2: each key is looked up by its number, 1 up to the highest ever given, and again
// through the index on its parent and name, which holds every key row a second time, from the
// top down; a key row that reads in neither is placed from the backup's, when it has it. Its
// values are then looked up by its number.
void read_version_2(sqlite3* db, Reader& reader, Reading& reading, const Reading* hints) {
  const std::set<int64_t> unreadable = key_rows_by_number(db, reader, reading.key_rows, hints);
  key_rows_by_parent(reader, reading.key_rows);
  KeyRows placed = reading.key_rows;
  if (hints)
    for (const auto& [id, row] : hints->key_rows)
      if (unreadable.count(id)) placed.emplace(id, row);
  for (const auto& [id, row] : placed)
    if (auto path = path_of(placed, id))
      add_entry(reading, *path, reader.values_of("SELECT name, data FROM key_values WHERE key = ?1", id));
}

// "<parent>\<prefix>N" of a series: N, or 0 when `folded` is no key of it.
int64_t series_number(std::string_view folded, const std::string& series) {
  if (folded.size() <= series.size() || folded.substr(0, series.size()) != series) return 0;
  const std::string_view digits = folded.substr(series.size());
  if (digits.front() < '1' || digits.front() > '9') return 0;
  int64_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return error == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

// When the backup was taken, in local time ("2027-01-03 05:16").
std::string taken_at(const std::filesystem::path& backup) {
  struct stat status {};
  if (::stat(backup.c_str(), &status) != 0) return "unknown date";
  std::tm local{};
  localtime_r(&status.st_mtime, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

const Reading::Entry* found_in(const Reading& reading, const std::string& folded) {
  auto it = reading.entries.find(folded);
  return it == reading.entries.end() ? nullptr : &it->second;
}

// Takes a record into the rebuilt store from the damaged store where it reads whole, else from
// the backup where it reads whole there. False when neither has it whole.
bool take_entry(const Reading::Entry* in_store, const Reading::Entry* in_backup, Rebuilt& rebuilt) {
  // A key loses no values in this game, so one that reads with none where the backup holds some
  // lost them to the damage.
  const bool backup_whole = in_backup && in_backup->whole;
  if (in_store && in_store->whole && (!in_store->values.empty() || !backup_whole || in_backup->values.empty())) {
    rebuilt.records.push_back({in_store->path, in_store->values});
    if (!in_store->values.empty()) ++rebuilt.from_store;
    return true;
  }
  if (!backup_whole) return false;
  rebuilt.records.push_back({in_backup->path, in_backup->values});
  if (!in_backup->values.empty()) ++rebuilt.from_backup;
  return true;
}

// The keys of a series missing below its highest one taken, made again with their one value, so
// that the series reads on past them.
void fill_gaps(const Options::Series& series, const std::set<std::string>& taken, Rebuilt& rebuilt,
               std::set<std::string>& missed) {
  const std::string folded_series = fold(series.parent) + "\\" + fold(series.prefix);
  int64_t highest = 0;
  std::set<int64_t> numbers;
  for (const std::string& folded : taken)
    if (const int64_t n = series_number(folded, folded_series)) {
      numbers.insert(n);
      highest = std::max(highest, n);
    }
  for (int64_t n = 1; n < highest; ++n) {
    if (numbers.count(n)) continue;
    const std::string path = series.parent + "\\" + series.prefix + std::to_string(n);
    rebuilt.records.push_back({path, {{series.value, series.filler}}});
    missed.erase(fold(path));
    ++rebuilt.made_again;
  }
}

}  // namespace

Reading read_records(sqlite3* db, const Reading* hints) {
  Reading reading;
  // Another program's tables are never taken for ours, whatever they are called.
  auto id = query_one(db, "PRAGMA application_id");
  if (!id || (*id != "0" && *id != std::to_string(kApplicationId))) return reading;
  auto version = schema_version(db);
  auto tables = query_one(db, "SELECT count(*) FROM sqlite_schema WHERE name IN ('keys', 'key_values')");
  if (!version || tables != "2") return reading;
  reading.readable = true;
  Reader reader(db);
  if (*version == 1) {
    read_version_1(reader, reading);
  } else {
    read_version_2(db, reader, reading, hints);
  }
  return reading;
}

Rebuilt rebuild(const Reading& store, const Reading& backup, const Options& options) {
  Rebuilt rebuilt;
  std::set<std::string> taken;
  std::set<std::string> missed;  // records that held something, taken from neither
  auto all = store.entries;
  all.insert(backup.entries.begin(), backup.entries.end());
  for (const auto& [folded, any] : all) {
    if (take_entry(found_in(store, folded), found_in(backup, folded), rebuilt)) {
      taken.insert(folded);
    } else {
      missed.insert(folded);
    }
  }
  for (const Options::Series& series : options.series) fill_gaps(series, taken, rebuilt, missed);
  rebuilt.lost = static_cast<int>(missed.size()) + rebuilt.made_again;
  return rebuilt;
}

Salvage salvage(sqlite3* damaged, const std::filesystem::path& file, const Options& options) {
  Salvage found;
  Reading backup;
  std::string when;
  const std::filesystem::path backup_path = backup_file(file);
  std::string ignored;
  if (sqlite3* db = std::filesystem::exists(backup_path) ? open_for_reading(backup_path, ignored) : nullptr) {
    backup = read_records(db);
    sqlite3_close(db);
    when = taken_at(backup_path);
  }
  const Reading store = damaged ? read_records(damaged, backup.readable ? &backup : nullptr) : Reading();
  found.any = store.readable || backup.readable;
  found.rebuilt = rebuild(store, backup, options);

  const Rebuilt& r = found.rebuilt;
  found.account = std::to_string(r.from_store) + " records that still read in it";
  found.account += backup.readable ? " and " + std::to_string(r.from_backup) + " from its backup of " + when
                                   : ", as it has no backup that reads";
  if (r.lost > 0) {
    found.account += "; " + std::to_string(r.lost) + " lost from both";
    if (r.made_again > 0)
      found.account += ", " + std::to_string(r.made_again) + " of them made again to keep the numbering";
  }
  return found;
}

std::optional<std::string> write_fresh(sqlite3* fresh, const std::vector<Record>& records) {
  if (!exec(fresh, "BEGIN IMMEDIATE")) return sqlite3_errmsg(fresh);
  std::optional<std::string> failed = write_records(fresh, records);
  if (!failed && !exec(fresh, "COMMIT")) failed = sqlite3_errmsg(fresh);
  if (failed) exec(fresh, "ROLLBACK");
  return failed;
}

}  // namespace quelt::registry
