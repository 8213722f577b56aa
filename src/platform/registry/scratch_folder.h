#pragma once
// A fresh folder under the system's temporary folder (or another folder, made when missing),
// removed with everything in it. For tests and benchmarks that need a store file of their own.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quelt::registry {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
    std::filesystem::create_directories(under);
    std::string pattern = (under / "quelt-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace quelt::registry
