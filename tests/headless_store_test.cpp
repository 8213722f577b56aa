// The store as quelt-headless finds it through XDG_DATA_HOME: a folder that cannot be written,
// and two copies of the game storing into one store at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>

#include "scenario/scenario.h"

namespace quelt::scenario {
namespace {

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> pieces;
  std::stringstream in(text);
  for (std::string piece; std::getline(in, piece, sep);) pieces.push_back(piece);
  return pieces;
}

TEST(HeadlessStore, AStoreFolderThatCannotBeWrittenLeavesTheGamePlayable) {
  DataHome home;
  const auto blocker = home.path() / "quelt";  // a file where the game's folder should be
  std::ofstream(blocker) << "not a folder";

  const Transcript r = run("frames 200\nsend newPlayer \"Ann\"\nsend getPlayers \"\"\n", home);
  ASSERT_EQ(r.status, 0) << r.errors;
  // Start-up went on past the first-run volumes: the texts reached the movie, and it asked for
  // the volumes on its own.
  EXPECT_TRUE(r.var("VolumeVars"));
  EXPECT_FALSE(r.cmds("getVolumes").empty());
  EXPECT_EQ(r.var("volumeSound"), "100");
  EXPECT_EQ(r.var("volumeMusic"), "100");
  EXPECT_EQ(r.var("players"), "Ann,Ann");  // for this run
  EXPECT_THAT(r.errors, testing::HasSubstr("nothing of this run will be stored\n"));
  std::ifstream kept(blocker);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a folder");
}

std::string name_of(int copy, int round) { return "copy" + std::to_string(copy) + "-" + std::to_string(round); }
// Above every default entry, and interleaved, so the best ten hold offers of both copies.
int score_of(int copy, int round) { return 6000 + 2 * round + copy; }

TEST(HeadlessStore, TwoCopiesStoringAtOnceLoseNothing) {
  constexpr int kCopies = 2, kRounds = 60;
  DataHome home;
  std::vector<std::future<Transcript>> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    std::string script = "send setGameType \"1\"\n";
    for (int round = 0; round < kRounds; ++round)
      script += "send getPlayers \"\"\nsend newPlayer " + scenario::quoted(name_of(copy, round)) +
                "\nsend saveScore \"" + std::to_string(score_of(copy, round)) + "\"\n";
    copies.push_back(std::async(std::launch::async, [&home, script] { return run(script, home); }));
  }
  for (auto& copy : copies) {
    const Transcript r = copy.get();
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
  }

  const Transcript after = run("send getPlayers \"\"\nsend getHighScore \"\"\n", home);
  std::vector<std::string> listed = split(after.var("players").value_or(""), ',');
  ASSERT_FALSE(listed.empty());
  listed.erase(listed.begin());  // the last player
  std::vector<std::string> made;
  for (int copy = 0; copy < kCopies; ++copy)
    for (int round = 0; round < kRounds; ++round) made.push_back(name_of(copy, round));
  std::sort(listed.begin(), listed.end());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(listed, made);

  // The speed table holds the ten best scores offered by either copy.
  std::vector<std::string> tables = split(after.var("hisco").value_or(""), '|');
  ASSERT_EQ(tables.size(), 3u);
  std::vector<std::string> expected;
  for (int round = kRounds - 1; expected.size() < 10; --round)
    for (int copy = kCopies - 1; copy >= 0; --copy)
      expected.push_back(name_of(copy, round) + "," + std::to_string(score_of(copy, round)));
  EXPECT_EQ(split(tables[1], ';'), expected);
}

}  // namespace
}  // namespace quelt::scenario
