#pragma once
// Files read and written whole by the programs and tools: a script, a recording, a picture, a
// chart, a tuning text. Whatever a path names, these never wait on it, never run on without end
// and never leave it half-written: only a regular file is read or replaced, and a new file takes
// the old one's place only once it is whole.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quelt::files {

// A file that cannot be read or written. The message names the path and says why ("PATH is a
// folder, not a file").
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of the regular file `path`, through symbolic links. Anything else is refused: a FIFO
// would keep the reader waiting for a writer, and a device may never end.
std::string read_whole(const std::filesystem::path& path);

// Refuses, as write_whole would, a path that cannot take a new whole file; leaves nothing behind.
// For a program that would otherwise learn it only at the end of a long run.
void check_writable(const std::filesystem::path& path);

// Makes `bytes` the whole of `path`: they go into a new file beside it, which is renamed over it
// once it is written and closed, so a failure leaves the old file as it was. A symbolic link is
// written through: the new file goes beside the link's target and replaces that, and the link
// stays. A path that names a folder, a device, a FIFO or a socket is refused and left alone.
void write_whole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quelt::files
