/*
 * Serves a tree of keys, each holding named texts, from two SQLite tables: keys links every key to
 * its parent's id, and key_values holds the data. A path is normalised, then turned into a row id
 * by find or make, and a Key carries that id for later reads and writes. Ids already looked up
 * stay in known, which must be emptied whenever rows may have gone: check_known does so when the
 * stamp moves, while clear and delete_key do it themselves.
 */
#include "platform/registry/registry.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/registry/keeper.h"
#include "platform/registry/memory_store.h"
#include "platform/registry/open_store.h"
#include "platform/registry/registry_impl.h"

namespace quelt::registry {

// Only A to Z change; other bytes, including those of UTF-8 letters, stay as they are.
std::string fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

std::string normalise(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (path.empty()) throw std::invalid_argument("a registry key needs a name");
  if (path.find("\\\\") != std::string_view::npos)
    throw std::invalid_argument("a registry key's name has an empty part: " + std::string(path));
  return std::string(path);
}

// Defined here, where Keeper is a complete type, as the pointer that owns it requires.
Registry::Impl::Impl() = default;

Registry::Stamp Registry::Impl::stamp() {
  // data_version moves when another connection commits, not for this connection's own commits, so
  // changes made here have to clear known by hand.
  Statement st = prepare("PRAGMA data_version");
  const int64_t others = st.step("read") ? st.integer(0) : 0;
  return {others, rollbacks};
}

void Registry::Impl::check_known(bool starting) {
  // Autocommit is off inside a transaction; the check is then skipped unless starting asks for it.
  if (!starting && !sqlite3_get_autocommit(db)) return;
  const Stamp now = stamp();
  if (now == known_under) return;
  known.clear();
  known_under = now;
}

std::optional<int64_t> Registry::Impl::find(std::string_view path) {
  check_known();
  return look_up(path, false);
}

int64_t Registry::Impl::make(std::string_view path) {
  check_known();
  // The result can be dereferenced because making inserts each missing part, so look_up has no way
  // to come back empty.
  return *look_up(path, true);
}

// From the nearest key above it that is known, one part at a time.
std::optional<int64_t> Registry::Impl::look_up(std::string_view path, bool making) {
  std::string folded = fold(path);
  if (auto it = known.find(folded); it != known.end()) return it->second;
  const size_t cut = path.rfind('\\');
  // Top-level keys have parent 0. For A\B\C with only A\B known, the call for A\B ends at once and
  // a single query finds C.
  const std::optional<int64_t> parent = cut == std::string_view::npos ? 0 : look_up(path.substr(0, cut), making);
  // A missing key is not remembered, so one made later is found by the next look-up.
  if (!parent) return std::nullopt;
  const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
  Statement found = prepare("SELECT id FROM keys WHERE parent = ?1 AND name = ?2");
  std::optional<int64_t> id;
  if (found.bind(1, *parent).bind(2, name).step("read")) {
    id = found.integer(0);
  } else if (making) {
    // The row keeps the spelling given, while known is indexed by the folded path.
    Statement made = prepare("INSERT INTO keys (parent, name) VALUES (?1, ?2)");
    made.bind(1, *parent).bind(2, name).step("write");
    id = sqlite3_last_insert_rowid(db);
  }
  if (id) known.emplace(std::move(folded), *id);
  return id;
}

void Registry::Impl::write(int64_t key, std::string_view name, std::string_view value) {
  // A name that differs only in case writes the same value, which keeps its first spelling.
  Statement st = prepare(
      "INSERT INTO key_values (key, name, data) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key, name) DO UPDATE SET data = excluded.data");
  st.bind(1, key).bind(2, name).bind(3, value).step("write");
}

// Borrows the caller's connection through a temporary Impl to reuse make and write. The paths go
// in without normalise, so they must already be in its form. No transaction is begun here: undoing
// the records written before a failure is up to the caller.
std::optional<std::string> write_records(sqlite3* db, const std::vector<Record>& records) {
  Registry::Impl target;
  target.db = db;
  std::optional<std::string> failed;
  try {
    for (const Record& record : records) {
      const int64_t key = target.make(record.path);
      for (const auto& [name, data] : record.values) target.write(key, name, data);
    }
  } catch (const Error& e) {
    failed = e.what();
  }
  target.db = nullptr;  // the caller's to close
  return failed;
}

Registry::Registry(const std::filesystem::path& file, const Options& options) : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  open_store(*impl_, options);
}

// Opens nothing by itself; in_memory goes on to name the file and have open_scratch supply the
// database.
Registry::Registry() : impl_(std::make_unique<Impl>()) {}

Registry Registry::in_memory() {
  Registry registry;
  registry.impl_->file = ":memory:";
  open_scratch(*registry.impl_);
  return registry;
}

// The destructor and moves need Impl complete, so they are defined here. A move hands over the
// same Impl object, so keys already given out still point to it.
Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

const std::filesystem::path& Registry::file() const { return impl_->file; }

State Registry::state() const { return impl_->state; }

std::optional<Key> Registry::open_key(std::string_view path) {
  auto id = impl_->find(normalise(path));
  if (!id) return std::nullopt;
  return Key(*impl_, *id);
}

Key Registry::create_key(std::string_view path) { return Key(*impl_, impl_->make(normalise(path))); }

void Registry::clear() {
  // The stamp does not show this connection's own deletions, so without this a known path would
  // still give the id of a deleted row.
  impl_->known.clear();
  Statement values = impl_->prepare("DELETE FROM key_values");
  values.step("write");
  Statement keys = impl_->prepare("DELETE FROM keys");
  keys.step("write");
}

void Registry::delete_key(std::string_view path) {
  auto id = impl_->find(normalise(path));
  if (!id) return;
  // Everything is forgotten, not just this path, as the keys below it go too.
  impl_->known.clear();
  // Values go first: the walk down the tree reads the keys table, so deleting the keys first would
  // leave no way to find the values of deeper ones.
  Statement values = impl_->prepare(
      "WITH RECURSIVE below (id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys AS k JOIN below ON k.parent = below.id) "
      "DELETE FROM key_values WHERE key IN below");
  values.bind(1, *id).step("write");
  Statement keys = impl_->prepare(
      "WITH RECURSIVE below (id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys AS k JOIN below ON k.parent = below.id) "
      "DELETE FROM keys WHERE id IN below");
  keys.bind(1, *id).step("write");
}

std::vector<Registry::Child> Registry::children(std::string_view parent, std::string_view name) {
  std::vector<Child> found;
  auto id = impl_->find(normalise(parent));
  if (!id) return found;
  // Every value of that name in one run, then the keys: two reads in order, where a join would
  // look each key's value up on its own.
  std::unordered_map<int64_t, std::string> values;
  // This reads the name's values across the whole store, not only under parent. INDEXED BY makes
  // the statement fail to prepare if values_by_name is missing, instead of falling back to a
  // slower scan.
  Statement named = impl_->prepare("SELECT key, data FROM key_values INDEXED BY values_by_name WHERE name = ?1");
  named.bind(1, name);
  while (named.step("read")) values.emplace(named.integer(0), named.text(1));
  Statement below = impl_->prepare("SELECT id, name FROM keys WHERE parent = ?1");
  below.bind(1, *id);
  while (below.step("read")) {
    auto value = values.find(below.integer(0));
    // A key without that value is still listed, with empty text.
    found.push_back({below.text(1), Key(*impl_, below.integer(0)),
                     value == values.end() ? std::string() : std::move(value->second)});
  }
  return found;
}

std::vector<Registry::Subkey> Registry::subkeys(std::string_view parent) {
  std::vector<Subkey> found;
  auto id = impl_->find(normalise(parent));
  if (!id) return found;
  // The left join gives a row per value, and one row with null value columns for a key that has
  // none. Ordering by id keeps a key's rows together, so comparing with the last entry is enough:
  // two keys with two values and none give three rows and two entries.
  Statement st = impl_->prepare(
      "SELECT k.id, k.name, v.name, v.data FROM keys AS k LEFT JOIN key_values AS v ON v.key = k.id "
      "WHERE k.parent = ?1 ORDER BY k.id");
  st.bind(1, *id);
  while (st.step("read")) {
    const int64_t key = st.integer(0);
    if (found.empty() || found.back().key.id_ != key) found.push_back({st.text(1), Key(*impl_, key), {}});
    if (!st.is_null(2)) found.back().values.emplace_back(st.text(2), st.text(3));
  }
  return found;
}

// Ignores case as fold does. A missing value gives empty text, just like one stored empty.
std::string Registry::Subkey::value(std::string_view value_name) const {
  const std::string wanted = fold(value_name);
  for (const auto& [stored, data] : values)
    if (fold(stored) == wanted) return data;
  return "";
}

Registry::Stamp Registry::stamp() { return impl_->stamp(); }

std::string Key::read(std::string_view name) const {
  Statement st = impl_->prepare("SELECT data FROM key_values WHERE key = ?1 AND name = ?2");
  // A missing value, or a key deleted since this Key was made, reads as empty text.
  if (!st.bind(1, id_).bind(2, name).step("read")) return "";
  return st.text(0);
}

void Key::write(std::string_view name, std::string_view value) { impl_->write(id_, name, value); }

// Deleting a value that is not there matches no row and changes nothing.
void Key::delete_value(std::string_view name) {
  Statement st = impl_->prepare("DELETE FROM key_values WHERE key = ?1 AND name = ?2");
  st.bind(1, id_).bind(2, name).step("write");
}

}  // namespace quelt::registry
