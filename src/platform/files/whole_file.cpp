#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace quelt::files {

namespace fs = std::filesystem;

namespace {

// What a path names when it is not a regular file, as a message puts it.
std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

FileError not_a_file(const fs::path& path, mode_t mode) {
  return FileError(path.string() + " is " + kind_of(mode) + ", not a file");
}

FileError failed(const std::string& what, const fs::path& path, int error) {
  return FileError("cannot " + what + " " + path.string() + ": " + std::strerror(error));
}

void refuse_empty(const fs::path& path) {
  if (path.empty()) throw FileError("no file name given");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // The close's own result: on some file systems a write's failure shows only there.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// The file a link leads to, link after link; the path itself when it is no link.
fs::path followed(const fs::path& path) {
  constexpr int kMostLinks = 40;  // the kernel's own bound on a chain of links
  fs::path at = path;
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::error_code ec;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) throw failed("follow the link", at, ec.value());
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  throw failed("follow the link", path, ELOOP);
}

// The mode of the file `target` that a new one is to replace, or nothing when there is none there
// yet; anything but a regular file is refused, under the name it was given by (`named`).
std::optional<mode_t> replaced_mode(const fs::path& target, const fs::path& named) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw failed("write", named, errno);
  }
  if (!S_ISREG(st.st_mode)) throw not_a_file(named, st.st_mode);
  return st.st_mode & 07777;
}

// A new file beside `target`, named after it, hidden ("." first) and never one that was there.
// Made with the mode a new file gets from the umask.
std::pair<fs::path, int> new_file_beside(const fs::path& target, const fs::path& named) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string stem = "." + target.filename().string() + ".part-" + std::to_string(::getpid()) + "-";
  for (int k = 0;; ++k) {
    fs::path part = folder / (stem + std::to_string(k));
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {std::move(part), fd};
    if (errno != EEXIST || k == 1000) throw failed("write", named, errno);
  }
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string read_whole(const fs::path& path) {
  refuse_empty(path);
  // Opened without waiting, so that a FIFO is seen for what it is instead of waiting for a writer.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw failed("read", path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw failed("read", path, errno);
  if (!S_ISREG(st.st_mode)) throw not_a_file(path, st.st_mode);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw failed("read", path, errno);
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

void check_writable(const fs::path& path) {
  refuse_empty(path);
  const fs::path target = followed(path);
  replaced_mode(target, path);
  const auto [part, fd] = new_file_beside(target, path);
  ::close(fd);
  ::unlink(part.c_str());
}

void write_whole(const fs::path& path, std::string_view bytes) {
  refuse_empty(path);
  const fs::path target = followed(path);
  const std::optional<mode_t> mode = replaced_mode(target, path);
  // Not a structured binding: clang 14, which builds the fuzzers, cannot capture one.
  const std::pair<fs::path, int> beside = new_file_beside(target, path);
  const fs::path& part = beside.first;
  Descriptor fd(beside.second);
  const auto fail = [&](int error) {
    ::unlink(part.c_str());
    return failed("write", path, error);
  };
  if (mode && ::fchmod(fd.get(), *mode) != 0) throw fail(errno);
  // On the disk before it takes the old file's name, so that a crash leaves one or the other whole.
  if (!write_all(fd.get(), bytes) || ::fsync(fd.get()) != 0 || fd.close() != 0) throw fail(errno);
  if (::rename(part.c_str(), target.c_str()) != 0) throw fail(errno);
}

}  // namespace quelt::files
