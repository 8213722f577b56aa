// quelt-headless's command line and the files it is handed: every option it does not know, every
// number out of range and every path that names no file it can use is refused with a line that
// says which, before anything is run; whatever a path names is never written over.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace quelt::scenario {
namespace {

namespace fs = std::filesystem;

// These tests hand quelt-headless bad options, unusable paths and excessive numbers, then check
// the exit status, the wording of the complaint and what is left on disk. Command-line cases go
// through headless(), which puts the program's path first and runs it in the given data home;
// faults inside a script go through run(). Refused options end with status 2, while unusable paths
// and failing script commands end with 1. Paths supplies the same set of unusable targets to the
// option tests and the screenshot test.
Ran headless(const DataHome& home, std::vector<std::string> args) {
  args.insert(args.begin(), QUELT_HEADLESS);
  return run_program(args, home);
}

TEST(HeadlessCommandLine, UnknownOptionsAndSeedsOutOfRangeAreNamed) {
  const DataHome home;
  std::ofstream(home.path() / "script") << "frames 1\n";
  const std::string script = (home.path() / "script").string();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--bogus", "5"}, "unknown option --bogus"},
      {{"stray"}, "unexpected argument stray"},
      {{"--script", script, "--seed"}, "missing value after --seed"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
      {{"--seed", "18446744073709551616"}, "not \"18446744073709551616\""},
      {{"--seed", "1e3"}, "not \"1e3\""},
      {{"--seed", ""}, "not \"\""},
      {{"--script", script, "--lang"}, "missing value after --lang"},
      {{"--lang", "en", "--record", (home.path() / "r").string()}, "--lang goes with neither --record nor --replay"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // A valid script is added so that the option under test is the one fault: "--seed -1" becomes
    // "--seed -1 --script <path>". Cases that begin with --script bring their own, since the
    // option lacking its value must stay last.
    if (args[0] != "--script") args.insert(args.end(), {"--script", script});
    const Ran r = headless(home, args);
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_TRUE(r.err.starts_with("quelt-headless: ")) << r.err;
    // Searches the first line only, so the reason must be there and not in later output; without a
    // newline, the whole text is searched.
    EXPECT_NE(r.err.substr(0, r.err.find('\n')).find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "nothing is run";
  }
  // The largest 64-bit unsigned value, 2^64 - 1, is accepted; the case ending in 616 above is one
  // more and is refused.
  const Ran top = headless(home, {"--seed", "18446744073709551615", "--script", script});
  EXPECT_EQ(top.status, 0) << top.err;
}

// A folder, a FIFO, a device and a missing file, in a folder of their own.
struct Paths {
  // The body runs after the member initialisers, so folder and fifo already hold their paths;
  // missing is deliberately never created.
  Paths() {
    fs::create_directory(folder);
    mkfifo(fifo.c_str(), 0600);
  }
  // Must be declared before the paths: members are initialised in declaration order, and theirs
  // call home.path().
  DataHome home;
  fs::path folder = home.path() / "folder", fifo = home.path() / "fifo", missing = home.path() / "missing";
  std::vector<std::pair<fs::path, std::string>> refused() const {
    return {{folder, "is a folder, not a file"},
            {fifo, "is a FIFO, not a file"},
            {"/dev/full", "is a device, not a file"},
            {missing, "No such file or directory"}};
  }
};

TEST(HeadlessCommandLine, APathThatNamesNoFileIsRefusedAndLeftAsItWas) {
  const Paths p;
  std::ofstream(p.home.path() / "script") << "frames 1\n";
  const std::string script = (p.home.path() / "script").string();
  for (const auto& [path, why] : p.refused()) {
    for (const char* option : {"--script", "--replay", "--store", "--record"}) {
      if (std::string(option) == "--record" && path == p.missing) continue;  // a recording to be made
      std::vector<std::string> args{option, path};
      // These two get a script as well, so that the path is the only thing to refuse; --script and
      // --replay are tried alone.
      if (std::string(option) == "--store" || std::string(option) == "--record")
        args.insert(args.end(), {"--script", script});
      const Ran r = headless(p.home, args);
      EXPECT_EQ(r.status, 1) << option << " " << path;
      EXPECT_NE(r.err.find(std::string("quelt-headless: ") + option + ": "), std::string::npos) << r.err;
      // A missing file has a colon before its reason, "<path>: No such file or directory", while
      // the others read on as a sentence, "<path> is a folder, not a file".
      EXPECT_NE(r.err.find(path.string() + (path == p.missing ? ": " : " ") + why + "; nothing is run\n"),
                std::string::npos)
          << r.err;
      EXPECT_EQ(r.out, "") << option << " " << path << ": nothing is run";
    }
  }
  // Checked after every option has been tried, so a run that replaced the folder or FIFO, or
  // created the missing file, shows up here.
  EXPECT_TRUE(fs::is_directory(p.folder));
  EXPECT_TRUE(fs::is_fifo(p.fifo));
  EXPECT_FALSE(fs::exists(p.missing));
}

TEST(HeadlessCommandLine, AShotGoesOnlyIntoARegularFileAndThroughALink) {
  const Paths p;
  for (const auto& [path, why] : p.refused()) {
    if (path == p.missing) continue;  // a new picture
    const Transcript r = run("shot " + scenario::quoted(path.string()) + "\n");
    EXPECT_EQ(r.status, 1) << path;
    const auto errors = r.all("error");
    ASSERT_EQ(errors.size(), 1u) << path;
    EXPECT_EQ(errors[0].field(0), "shot: " + path.string() + " " + why) << path;
  }
  EXPECT_TRUE(fs::is_directory(p.folder));
  EXPECT_TRUE(fs::is_fifo(p.fifo));

  std::ofstream(p.home.path() / "old.png") << "an older picture";
  // The target is relative and resolves from the link's own folder, so latest.png leads to the
  // old.png beside it.
  fs::create_symlink("old.png", p.home.path() / "latest.png");
  const Transcript r = run("shot " + scenario::quoted((p.home.path() / "latest.png").string()) + "\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(fs::is_symlink(p.home.path() / "latest.png"));
  std::ifstream png(p.home.path() / "old.png", std::ios::binary);
  std::string magic(4, '\0');
  png.read(magic.data(), 4);
  // The first four bytes of the PNG signature, read through the link's target: the picture
  // replaced the old text there, and the link itself remained.
  EXPECT_EQ(magic, "\x89PNG");
}

TEST(HeadlessCommandLine, FramesBeyondAHundredMillionAreRefused) {
  // One above the accepted maximum of 100000000.
  const Transcript r = run("frames 100000001\n");
  EXPECT_EQ(r.status, 1);
  ASSERT_EQ(r.all("error").size(), 1u);
  EXPECT_EQ(r.all("error")[0].field(0), "frames: \"100000001\" is not a count of frames from 0 to 100000000");
}

}  // namespace
}  // namespace quelt::scenario
