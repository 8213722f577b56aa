#pragma once
// What `quelt` is asked to do by its command line.

#include <optional>
#include <string>

namespace quelt::programs {

struct CommandLine {
  enum class Action { play, help, version, wrong };
  Action action = Action::play;
  bool full_screen = true;              // the mode of this run; the later of --fullscreen and --windowed wins
  bool timing = false;                  // --timing: when the first picture was shown, on standard error
  std::optional<std::string> language;  // --lang: this run's language, stored nowhere
  std::string wrong;                    // what was wrong with it
};

CommandLine parse_command_line(int argc, const char* const* argv);

// The answers to --help and --version, and the short usage after a wrong command line.
std::string help_text();
std::string version_text();
std::string usage_text(const std::string& wrong);

}  // namespace quelt::programs
