#include "platform/registry/registry.h"

#include <stdexcept>

#include "platform/registry/open_store.h"
#include "platform/registry/registry_impl.h"

namespace quelt::registry {
namespace {

std::string normalise(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (path.empty()) throw std::invalid_argument("a registry key needs a name");
  return std::string(path);
}

}  // namespace

Registry::Registry(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  open_store(*impl_);
}

Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

Registry Registry::open_default() { return Registry(default_store_file()); }

const std::filesystem::path& Registry::file() const { return impl_->file; }

std::optional<Key> Registry::open_key(std::string_view path) {
  std::string p = normalise(path);
  Statement st = impl_->prepare("SELECT 1 FROM keys WHERE path = ?1");
  if (!st.bind(1, p).step("read")) return std::nullopt;
  return Key(*impl_, std::move(p));
}

Key Registry::create_key(std::string_view path) {
  // Only a missing key is written, so opening an existing key works in a store that is read-only.
  if (auto key = open_key(path)) return *key;
  std::string p = normalise(path);
  for (size_t end = p.find('\\');; end = p.find('\\', end + 1)) {
    Statement st = impl_->prepare("INSERT OR IGNORE INTO keys (path) VALUES (?1)");
    st.bind(1, std::string_view(p).substr(0, end)).step("write");
    if (end == std::string::npos) break;
  }
  return Key(*impl_, std::move(p));
}

void Registry::delete_key(std::string_view path) {
  std::string p = normalise(path);
  Statement values = impl_->prepare(
      "DELETE FROM key_values WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = (?1 || '\\') "
      "COLLATE NOCASE");
  values.bind(1, p).step("write");
  Statement keys = impl_->prepare(
      "DELETE FROM keys WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = (?1 || '\\') "
      "COLLATE NOCASE");
  keys.bind(1, p).step("write");
}

std::vector<Registry::Child> Registry::children(std::string_view parent, std::string_view name) {
  const std::string p = normalise(parent);
  // The paths after "parent\" and before "parent]" are those below it ("]" follows "\"), as the
  // key table's own order has them; a child has no further "\".
  Statement st = impl_->prepare(
      "SELECT k.path, v.data FROM keys AS k "
      "LEFT JOIN key_values AS v ON v.path = k.path AND v.name = ?2 "
      "WHERE k.path > (?1 || '\\') AND k.path < (?1 || ']') "
      "AND instr(substr(k.path, length(?1) + 2), '\\') = 0");
  st.bind(1, p).bind(2, name);
  std::vector<Child> found;
  while (st.step("read")) {
    std::string path = st.text(0);
    std::string child = path.substr(p.size() + 1);
    found.push_back({std::move(child), Key(*impl_, std::move(path)), st.text(1)});
  }
  return found;
}

Registry::Stamp Registry::stamp() {
  Statement st = impl_->prepare("PRAGMA data_version");
  const int64_t others = st.step("read") ? st.integer(0) : 0;
  return {others, impl_->rollbacks};
}

std::string Key::read(std::string_view name) const {
  Statement st = impl_->prepare("SELECT data FROM key_values WHERE path = ?1 AND name = ?2");
  if (!st.bind(1, path_).bind(2, name).step("read")) return "";
  return st.text(0);
}

void Key::write(std::string_view name, std::string_view value) {
  // A name that differs only in case writes the same value, which keeps its first spelling.
  Statement st = impl_->prepare(
      "INSERT INTO key_values (path, name, data) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (path, name) DO UPDATE SET data = excluded.data");
  st.bind(1, path_).bind(2, name).bind(3, value).step("write");
}

void Key::delete_value(std::string_view name) {
  Statement st = impl_->prepare("DELETE FROM key_values WHERE path = ?1 AND name = ?2");
  st.bind(1, path_).bind(2, name).step("write");
}

}  // namespace quelt::registry
