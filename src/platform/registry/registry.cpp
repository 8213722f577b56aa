#include "platform/registry/registry.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/registry/keeper.h"
#include "platform/registry/open_store.h"
#include "platform/registry/registry_impl.h"

namespace quelt::registry {
namespace {

// Calls `part` with each part of a normalised path, from the top.
template <typename F>
void for_each_part(std::string_view path, F&& part) {
  for (size_t start = 0;;) {
    const size_t end = path.find('\\', start);
    part(path.substr(start, end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace

std::string normalise(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (path.empty()) throw std::invalid_argument("a registry key needs a name");
  if (path.find("\\\\") != std::string_view::npos)
    throw std::invalid_argument("a registry key's name has an empty part: " + std::string(path));
  return std::string(path);
}

Registry::Impl::Impl() = default;

std::optional<int64_t> Registry::Impl::find(std::string_view path) {
  std::optional<int64_t> id = 0;
  for_each_part(path, [&](std::string_view part) {
    if (!id) return;
    Statement st = prepare("SELECT id FROM keys WHERE parent = ?1 AND name = ?2");
    id = st.bind(1, *id).bind(2, part).step("read") ? std::optional(st.integer(0)) : std::nullopt;
  });
  return id;
}

int64_t Registry::Impl::make(std::string_view path) {
  int64_t id = 0;
  for_each_part(path, [&](std::string_view part) {
    Statement found = prepare("SELECT id FROM keys WHERE parent = ?1 AND name = ?2");
    if (found.bind(1, id).bind(2, part).step("read")) {
      id = found.integer(0);
      return;
    }
    Statement made = prepare("INSERT INTO keys (parent, name) VALUES (?1, ?2)");
    made.bind(1, id).bind(2, part).step("write");
    id = sqlite3_last_insert_rowid(db);
  });
  return id;
}

void Registry::Impl::write(int64_t key, std::string_view name, std::string_view value) {
  // A name that differs only in case writes the same value, which keeps its first spelling.
  Statement st = prepare(
      "INSERT INTO key_values (key, name, data) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key, name) DO UPDATE SET data = excluded.data");
  st.bind(1, key).bind(2, name).bind(3, value).step("write");
}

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

void Registry::delete_key(std::string_view path) {
  auto id = impl_->find(normalise(path));
  if (!id) return;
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
  Statement named = impl_->prepare("SELECT key, data FROM key_values INDEXED BY values_by_name WHERE name = ?1");
  named.bind(1, name);
  while (named.step("read")) values.emplace(named.integer(0), named.text(1));
  Statement below = impl_->prepare("SELECT id, name FROM keys WHERE parent = ?1");
  below.bind(1, *id);
  while (below.step("read")) {
    auto value = values.find(below.integer(0));
    found.push_back({below.text(1), Key(*impl_, below.integer(0)),
                     value == values.end() ? std::string() : std::move(value->second)});
  }
  return found;
}

Registry::Stamp Registry::stamp() {
  Statement st = impl_->prepare("PRAGMA data_version");
  const int64_t others = st.step("read") ? st.integer(0) : 0;
  return {others, impl_->rollbacks};
}

std::string Key::read(std::string_view name) const {
  Statement st = impl_->prepare("SELECT data FROM key_values WHERE key = ?1 AND name = ?2");
  if (!st.bind(1, id_).bind(2, name).step("read")) return "";
  return st.text(0);
}

void Key::write(std::string_view name, std::string_view value) { impl_->write(id_, name, value); }

void Key::delete_value(std::string_view name) {
  Statement st = impl_->prepare("DELETE FROM key_values WHERE key = ?1 AND name = ?2");
  st.bind(1, id_).bind(2, name).step("write");
}

}  // namespace quelt::registry
