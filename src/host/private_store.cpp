/*
 * The constructor creates the folder before any copying, so folder_ is set by the time a copy can
 * fail, and from then on either its catch block or the destructor removes the folder.
 */
#include "host/private_store.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/whole_file.h"

namespace quelt::host {

namespace fs = std::filesystem;

PrivateStore::PrivateStore(const std::optional<fs::path>& copied_from) {
  std::error_code ec;
  const fs::path temporary = fs::temp_directory_path(ec);
  if (ec) throw files::FileError("no temporary folder for a store of the run's own (TMPDIR): " + ec.message());
  std::string pattern = (temporary / "quelt-store-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern then holds the real folder name.
  if (!mkdtemp(pattern.data()))
    throw files::FileError("cannot make a folder for a store of the run's own in " + temporary.string() + ": " +
                           std::strerror(errno));
  folder_ = pattern;
  if (!copied_from) return;
  try {
    files::write_whole(file(), files::read_whole(*copied_from));
    // The store keeps its latest changes in a log beside it until they are folded in.
    const fs::path log = copied_from->string() + "-wal";
    if (fs::exists(log, ec)) files::write_whole(file().string() + "-wal", files::read_whole(log));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the half-filled folder must go here.
    fs::remove_all(folder_, ec);
    throw;
  }
}

PrivateStore::~PrivateStore() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace quelt::host
