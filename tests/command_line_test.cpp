// quelt's command line, answered before any window is made: no display is needed.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "scenario/scenario.h"

namespace {

// Each test runs the built game as a child process through a shell and judges it by exit status
// and the text of its two output streams. Arguments go in as one string; ask() redirects both
// streams to files in a fresh data home, waits for the process and reads them back. The tests tell
// three outcomes apart: 0 for an answer, 2 for a refused argument, and 1 for a start that fails
// for lack of a display.
struct Answer {
  int status = -1;
  std::string out, err;
};

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the game with these arguments and no display, so that only the command line can answer.
Answer ask(const std::string& args) {
  // Stays alive until the returned Answer is built, so both files are read before its destructor
  // runs.
  const quelt::scenario::DataHome home;
  const auto out = home.path() / "out", err = home.path() / "err";
  // args stays unquoted so that the shell splits it: "--windowed --help" arrives as two arguments.
  // The paths are in single quotes and stay whole.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='" +
                              home.path().string() + "' '" + QUELT_GAME + "' " + args + " >'" + out.string() + "' 2>'" +
                              err.string() + "'";
  const int raw = std::system(command.c_str());
  // system() returns a wait status, not an exit code; anything but a normal exit becomes -1, which
  // matches no expected status.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_all(out), read_all(err)};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  for (const char* help : {"--help", "-h", "--windowed --help"}) {
    SCOPED_TRACE(help);
    const Answer a = ask(help);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_TRUE(a.out.starts_with("Usage: quelt [OPTION]...\n")) << a.out;
    EXPECT_NE(a.out.find("--windowed"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("F11"), std::string::npos) << a.out;
    EXPECT_EQ(a.err, "");
  }
  const Answer v = ask("--version");
  EXPECT_EQ(v.status, 0) << v.err;
  EXPECT_EQ(v.out, "Quelt " QUELT_VERSION "\n");
  EXPECT_EQ(v.err, "");
}

TEST(CommandLine, AnythingElseGetsTheShortUsageOnStandardErrorAndExitTwo) {
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--bogus", "quelt: unknown option '--bogus'\n"},
      {"-x", "quelt: unknown option '-x'\n"},
      {"--windowed level1", "quelt: unexpected argument 'level1'\n"},
      {"--fullscreen=yes", "quelt: unknown option '--fullscreen=yes'\n"},
      {"--lang", "quelt: option '--lang' needs a language, such as ru or en\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Answer a = ask(c.args);
    EXPECT_EQ(a.status, 2) << a.err;
    EXPECT_EQ(a.out, "");
    // Only the start is compared, because the usage text follows the complaint.
    EXPECT_TRUE(a.err.starts_with(c.says)) << a.err;
    EXPECT_NE(a.err.find("Usage: quelt"), std::string::npos) << a.err;
  }
}

TEST(CommandLine, TheModeOptionsStartTheGameAsUsual) {
  // Without a display the game itself says why it cannot start: the options were taken.
  for (const char* mode : {"--windowed", "--fullscreen", "--fullscreen --windowed", "--lang en", "--lang ru"}) {
    SCOPED_TRACE(mode);
    const Answer a = ask(mode);
    // Status 1 rather than 2 shows that the options passed parsing and that the later start
    // failed.
    EXPECT_EQ(a.status, 1) << a.err;
    EXPECT_NE(a.err.find("no display found"), std::string::npos) << a.err;
  }
}

TEST(CommandLine, ALanguageWithoutACatalogueIsSaidInOneLineAndTheGameGoesOnInRussian) {
  const Answer a = ask("--lang de --windowed");
  EXPECT_EQ(a.status, 1) << a.err;
  EXPECT_TRUE(a.err.starts_with("quelt: --lang de: the game has no catalogue of that language and speaks Russian\n"))
      << a.err;
  EXPECT_NE(a.err.find("no display found"), std::string::npos) << "it went on to start: " << a.err;
}

}  // namespace
