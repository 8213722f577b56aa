#pragma once
// The game's registry: keys that hold subkeys and named text values, kept in one SQLite file.
// Key paths are separated by "\" ("Software\Glimmerfen\Quelt"); key and value names match without
// regard to case (ASCII letters, which is every name the game uses); values are text, kept byte
// for byte. A missing value reads as empty text.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::registry {

// A read or write the store could not do. The message names the file and the reason.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Key;

class Registry {
 public:
  // Opens the store in `file`, starting a fresh one when there is none. A file that is not a store
  // of ours is moved aside (never deleted) and a fresh store takes its place, with one line on
  // standard error. When no store can be opened or made there, the registry still answers reads
  // as an empty store, and every write fails with an Error that says why.
  explicit Registry(const std::filesystem::path& file);
  ~Registry();
  Registry(Registry&&) noexcept;
  Registry& operator=(Registry&&) noexcept;

  // The store of the player who runs the game (see default_store_file()).
  static Registry open_default();

  const std::filesystem::path& file() const;

  // The key, if it exists.
  std::optional<Key> open_key(std::string_view path);
  // Opens the key, first creating it and any missing parent when needed.
  Key create_key(std::string_view path);
  // Removes the key with its values and every key below it.
  void delete_key(std::string_view path);

  // Every key directly below `parent`, named as stored, with its value `name` (empty when it has
  // none), in no particular order: one read for a caller that would otherwise open each key.
  struct Child;
  std::vector<Child> children(std::string_view parent, std::string_view name);

  // Changes whenever the store may hold what this registry did not write, or no longer hold what
  // it wrote: another connection committed, or a transaction ended without committing. What a
  // caller read and wrote itself through this registry is good while the stamp is the same.
  struct Stamp {
    int64_t others = 0;   // SQLite's data version
    uint64_t undone = 0;  // transactions rolled back
    bool operator==(const Stamp&) const = default;
  };
  Stamp stamp();

  struct Impl;

 private:
  friend class Transaction;
  std::unique_ptr<Impl> impl_;
};

// An open key: reads and writes its values. Valid while its registry lives; closing is dropping it.
class Key {
 public:
  const std::string& path() const { return path_; }
  std::string read(std::string_view name) const;
  void write(std::string_view name, std::string_view value);
  void delete_value(std::string_view name);

 private:
  friend class Registry;
  Key(Registry::Impl& impl, std::string path) : impl_(&impl), path_(std::move(path)) {}
  Registry::Impl* impl_;
  std::string path_;
};

struct Registry::Child {
  std::string name;  // the last part of its path
  Key key;
  std::string value;
};

// "$XDG_DATA_HOME/quelt/registry.sqlite", or under "~/.local/share" when XDG_DATA_HOME is unset,
// empty or not an absolute path.
std::filesystem::path default_store_file();

}  // namespace quelt::registry
