#pragma once
// The game's registry: keys that hold subkeys and named text values, kept in one SQLite file.
// Key paths are separated by "\" ("Software\Glimmerfen\Quelt"); key and value names match without
// regard to case (ASCII letters, which is every name the game uses); values are text, kept byte
// for byte. A missing value reads as empty text.

#include <chrono>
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

// What the one who keeps things in the registry tells it about them, for a damaged store's sake.
struct Options {
  // Keys that are read as "<parent>\<prefix>1", "<prefix>2", ... until one is missing. A key of
  // the series lost from a damaged store would hide every one after it, so the salvage makes it
  // again with the one value `value` := `filler`.
  struct Series {
    std::string parent, prefix, value, filler;
  };
  std::vector<Series> series;
  // How long a store that another process holds locked is waited for at start; then it is read
  // as it stands for the run.
  std::chrono::milliseconds lock_wait{3000};
};

// What became of the store file at start.
enum class State {
  ok,         // kept in the file
  read_only,  // read from the file, which is never changed: this run's writes live in memory
  none,       // no store could be had there: an empty one in memory
};

class Registry {
 public:
  // Opens the store in `file`, starting a fresh one when there is none. A damaged store is
  // rebuilt from what still reads of it and from the backup kept beside it at the last good
  // start; a file that is not a store of ours is moved aside (never deleted). Each says so in one
  // line on standard error. When the file cannot be written (or is locked by another process, or
  // is of a newer schema than this game knows) its contents are read into memory, and when no
  // store can be had at all an empty one is: writes then last for the run and reach no file.
  explicit Registry(const std::filesystem::path& file, const Options& options = {});
  ~Registry();
  Registry(Registry&&) noexcept;
  Registry& operator=(Registry&&) noexcept;

  // An empty store that lives in memory as long as the registry, for programs that run the
  // game's commands many times over (fuzzing): nothing is said, and nothing reaches a file.
  static Registry in_memory();

  const std::filesystem::path& file() const;
  State state() const;

  // The key, if it exists.
  std::optional<Key> open_key(std::string_view path);
  // Opens the key, first creating it and any missing parent when needed.
  Key create_key(std::string_view path);
  // Removes the key with its values and every key below it.
  void delete_key(std::string_view path);
  // Removes every key: the store as it was made, for a store in memory that is used again.
  void clear();

  // Every key directly below `parent`, named as stored, with its value `name` (empty when it has
  // none), in no particular order: one read for a caller that would otherwise open each key. It
  // reads every value of that name in the store.
  struct Child;
  std::vector<Child> children(std::string_view parent, std::string_view name);
  // Every key directly below `parent` with all its values, in one read, in no particular order.
  struct Subkey;
  std::vector<Subkey> subkeys(std::string_view parent);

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
  Registry();
  std::unique_ptr<Impl> impl_;
};

// An open key: reads and writes its values. Valid while its registry lives; closing is dropping it.
class Key {
 public:
  std::string read(std::string_view name) const;
  void write(std::string_view name, std::string_view value);
  void delete_value(std::string_view name);

 private:
  friend class Registry;
  Key(Registry::Impl& impl, int64_t id) : impl_(&impl), id_(id) {}
  Registry::Impl* impl_;
  int64_t id_;  // the key's number in the store
};

struct Registry::Child {
  std::string name;  // the last part of its path
  Key key;
  std::string value;
};

struct Registry::Subkey {
  std::string name;  // the last part of its path
  Key key;
  std::vector<std::pair<std::string, std::string>> values;  // name, data
  // The value of that name (in any case), empty when it has none.
  std::string value(std::string_view value_name) const;
};

// "$XDG_DATA_HOME/quelt/registry.sqlite", or under "~/.local/share" when XDG_DATA_HOME is unset,
// empty or not an absolute path.
std::filesystem::path default_store_file();

}  // namespace quelt::registry
