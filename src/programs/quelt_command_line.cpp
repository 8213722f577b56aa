/*
 * Turns the game's arguments into a CommandLine and supplies the help, version and usage texts.
 * Nothing here prints or exits: parse_command_line() leaves an action, and for a bad argument a
 * reason in `wrong`, in the form usage_text() puts after the program's name.
 */
#include "programs/quelt_command_line.h"

#include <string_view>

namespace quelt::programs {

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  // Options that set the same field overwrite each other, so "--fullscreen --windowed" ends
  // windowed. The argument after --lang is taken as it stands, even one with a leading dash, and
  // is not checked against the known languages.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") line.action = CommandLine::Action::help;
    else if (arg == "--version") line.action = CommandLine::Action::version;
    else if (arg == "--fullscreen") line.full_screen = true;
    else if (arg == "--windowed") line.full_screen = false;
    else if (arg == "--timing") line.timing = true;
    else if (arg == "--lang" && i + 1 < argc) line.language = argv[++i];
    else if (arg == "--lang") {
      line.action = CommandLine::Action::wrong;
      line.wrong = "option '--lang' needs a language, such as ru or en";
    } else {
      line.action = CommandLine::Action::wrong;
      line.wrong = (arg.starts_with("-") ? "unknown option '" : "unexpected argument '") + std::string(arg) + "'";
    }
    // The first argument that asks for something other than play decides: "--help --bogus" gives
    // help, "--bogus --help" an error.
    if (line.action != CommandLine::Action::play) return line;
  }
  return line;
}

std::string help_text() {
  return "Usage: quelt [OPTION]...\n"
         "Quelt, a puzzle game about bugs.\n"
         "\n"
         "  --fullscreen  start full screen (as without an option)\n"
         "  --windowed    start in an 800 x 600 window\n"
         "  --lang LANG   speak LANG (ru, en) in this run only; otherwise the game speaks\n"
         "                the language chosen in its options, else the desktop's\n"
         "  --timing      print on standard error when the first picture is shown\n"
         "  -h, --help    show this help and exit\n"
         "  --version     show the version and exit\n"
         "\n"
         "F11 or Alt+Enter switches between full screen and the window while playing.\n"
         "Players, progress and high scores are kept in $XDG_DATA_HOME/quelt\n"
         "(~/.local/share/quelt when XDG_DATA_HOME is not set).\n";
}

// QUELT_VERSION has to be a string literal, as the three pieces are joined at compile time.
std::string version_text() { return "Quelt " QUELT_VERSION "\n"; }

std::string usage_text(const std::string& wrong) {
  return "quelt: " + wrong +
         "\n"
         "Usage: quelt [--fullscreen | --windowed] [--lang LANG] [--help] [--version]\n";
}

}  // namespace quelt::programs
