// The recorded games in tests/recordings, made with quelt-headless --record by hand-written
// scripts and by bots playing the game: each replays frame for frame, with the scene of every
// frame and every command it sends as recorded. They hold what the player sees and hears while
// the code under it changes; a change that alters either on purpose records them again
// (scripts/record-games) in a commit of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace quelt::scenario {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> recordings() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(QUELT_RECORDINGS))
    if (e.path().extension() == ".replay") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> lines_of(std::istream& in, std::string_view kind) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(kind)) lines.push_back(line);
  return lines;
}

class RecordedGame : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedGame, ReplaysFrameForFrameWithTheSameCommands) {
  const fs::path base = fs::path(QUELT_RECORDINGS) / GetParam();
  const DataHome home;
  const Ran replay = run_program({QUELT_HEADLESS, "--replay", base.string() + ".replay"}, home);
  std::istringstream out(replay.out);
  const std::vector<std::string> errors = lines_of(out, "error");
  EXPECT_EQ(replay.status, 0) << (errors.empty() ? replay.err : errors.front());
  out.clear();
  out.seekg(0);
  const std::vector<std::string> sent = lines_of(out, "cmd\t");
  std::ifstream recorded_file(base.string() + ".cmds");
  const std::vector<std::string> recorded = lines_of(recorded_file, "cmd\t");
  ASSERT_FALSE(recorded.empty()) << base << ".cmds holds the commands the game sent";
  const auto [a, b] = std::mismatch(sent.begin(), sent.end(), recorded.begin(), recorded.end());
  EXPECT_TRUE(a == sent.end() && b == recorded.end())
      << "command " << (a - sent.begin()) + 1 << " of " << recorded.size()
      << " recorded differs:\n  sent:     " << (a == sent.end() ? "(none)" : *a)
      << "\n  recorded: " << (b == recorded.end() ? "(none)" : *b);
}

INSTANTIATE_TEST_SUITE_P(Recordings, RecordedGame, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<std::string>& recording) {
                           std::string name = recording.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace quelt::scenario
