// Every program a player or a packager runs notices when its standard output cannot be written
// (a full disk, here /dev/full) and says so, exiting non-zero instead of claiming success.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace quelt::scenario {
namespace {

TEST(StandardOutput, AFailedWriteOfStandardOutputIsNoticed) {
  const DataHome home;
  const std::string script = (home.path() / "script").string();
  std::ofstream(script) << "frames 1\n";
  const std::vector<std::vector<std::string>> runs = {
      {QUELT_GAME, "--help"},         {QUELT_GAME, "--version"},
      {QUELT_HEADLESS, "--help"},     {QUELT_HEADLESS, "--script", script},
      {QUELT_SIM, "--help"},          {QUELT_SIM, "adventure", "--levels", "1", "--games", "1", "--threads", "1"},
      {QUELT_SOAK, "--frames", "10"}, {QUELT_SOLVER, "1", "1", "1"},  // the narrowest search of the first puzzle
  };
  for (const auto& args : runs) {
    const Ran r = run_program(args, home, "/dev/full");
    const std::string name = args[0].substr(args[0].rfind('/') + 1);
    EXPECT_EQ(r.status, 1) << name << " " << args[1] << ": " << r.err;
    const size_t said = r.err.find(name + ": cannot write to standard output");
    EXPECT_NE(said, std::string::npos) << name << " " << args[1] << ": " << r.err;
    EXPECT_NE(r.err.find("; the output is lost\n", said), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace quelt::scenario
