#include "platform/files/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace quelt::files {

int close_standard_output(int status, std::string_view program) {
  // std::cout hands its text to stdio as it goes (the streams are kept in step), so a failed
  // write shows in both; stdio's buffer is written only now.
  // A write that failed long before leaves no reason behind; one that fails now gives its own.
  bool failed = false;
  int reason = 0;
  const auto check = [&](bool ok) {
    if (ok) return;
    failed = true;
    if (!reason) reason = errno;
  };
  errno = 0;
  std::cout.flush();
  check(!std::cout.bad());
  errno = 0;
  check(std::fflush(stdout) == 0 && !std::ferror(stdout));
  errno = 0;
  check(std::fclose(stdout) == 0);
  if (!failed) return status;
  const std::string why = reason ? std::string(": ") + std::strerror(reason) : std::string();
  const std::string line = std::string(program) + ": cannot write to standard output" + why + "; the output is lost\n";
  std::fputs(line.c_str(), stderr);
  return status == 0 ? 1 : status;
}

}  // namespace quelt::files
