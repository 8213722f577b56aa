#pragma once
// Running a test's work without the right to write a store: for the tests of stores that can
// only be read.
//
// Tests run as root in CI, where permission bits stop nothing, so the work runs in a child process
// that has given up root for the "nobody" user: the folder and the file are then closed to it
// exactly as they are to a player, through the same checks the game makes at start.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace quelt::channel {

inline std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes `folder` (in `scratch`) and `file` readable by anyone and writable by nobody.
inline void close_to_writers(const std::filesystem::path& scratch, const std::filesystem::path& folder,
                             const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::filesystem::permissions(scratch, perms::owner_all | perms::others_read | perms::others_exec);
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
  std::filesystem::permissions(file, perms::owner_read | perms::others_read);
}

inline constexpr uid_t kNobody = 65534;

// Runs `work` in a child process without root's rights and gives back the text it made, or why
// the child did not finish.
inline std::string unprivileged(const std::function<std::string()>& work) {
  int out[2];
  if (pipe(out) != 0) return "<no pipe>";
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    bool dropped = geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
    std::string text = dropped ? work() : "<cannot give up root>";
    for (size_t at = 0; at < text.size();) {
      ssize_t n = write(out[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "<the child did not finish>";
  return text;
}

}  // namespace quelt::channel
