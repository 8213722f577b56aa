#pragma once
// A store of a run's own, for runs that must neither read nor change the player's (a recording
// and its replay): a fresh folder under the system's temporary folder with a new store in it, or
// a copy of a store file named for the run, removed with all it holds when the run is over.

#include <filesystem>
#include <optional>

namespace quelt::host {

class PrivateStore {
 public:
  // Throws files::FileError, naming the file, when there is no temporary folder to be had or the
  // store to copy cannot be read.
  explicit PrivateStore(const std::optional<std::filesystem::path>& copied_from);
  ~PrivateStore();
  PrivateStore(const PrivateStore&) = delete;
  PrivateStore& operator=(const PrivateStore&) = delete;

  // The store file the run keeps its players in.
  std::filesystem::path file() const { return folder_ / "registry.sqlite"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace quelt::host
