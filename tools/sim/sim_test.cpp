/*
 * Drives the whole program through run_sim() with string streams in place of its outputs, and
 * tests the tuning checker directly. The tests pin down exit statuses, the wording of complaints,
 * which stream gets what, and which files are left on disk. Those that need files use the SimFiles
 * fixture, whose folder starts empty, so that counting its entries shows whether a run left
 * anything behind. The runs are kept to a few levels and games.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/texts.h"
#include "sim/sim.h"
#include "sim/tuning_file.h"

namespace quelt::sim {
namespace {

namespace fs = std::filesystem;

struct Answer {
  int status;
  std::string out, err;
};

// Both streams are captured whole, so a test can also assert that nothing was printed on one of
// them.
Answer sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_sim(args, out, err);
  return {status, out.str(), err.str()};
}

// A folder of its own for the files a test writes, gone afterwards.
class SimFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests of this fixture apart when they run at the same time
    // in separate processes.
    dir_ =
        fs::temp_directory_path() / ("quelt-sim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    // Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the
    // statement, so the text is on disk before the path is returned.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST(SimCommandLine, BadInputIsRefusedWithAMessageAndNothingOnStandardOutput) {
  // `says` is a piece of the expected complaint, either the option at fault or the range it
  // allows. "1-65" is one level past the adventure's end, and "9-3" has both ends in range but in
  // the wrong order.
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, "adventure or endless"},
      {{"logic"}, "adventure or endless"},
      {{"adventure", "--levels", "0-5"}, "1 to 64"},
      {{"adventure", "--levels", "1-65"}, "1 to 64"},
      {{"adventure", "--levels", "9-3"}, "--levels"},
      {{"adventure", "--levels", "one"}, "--levels"},
      {{"endless", "--levels", "0"}, "--levels"},
      {{"adventure", "--games", "0"}, "--games"},
      {{"adventure", "--games", "-5"}, "--games"},
      {{"adventure", "--games", "2.5"}, "--games"},
      {{"adventure", "--think", "1.5:x"}, "--think"},
      {{"adventure", "--think", "-1:0.5"}, "--think"},
      {{"adventure", "--think", "fast"}, "--think"},
      {{"adventure", "--bot", "clever"}, "--bot"},
      {{"adventure", "--threads", "0"}, "--threads"},
      {{"adventure", "--limit", "0"}, "--limit"},
      {{"adventure", "--seed", "-1"}, "--seed"},
      {{"adventure", "--games"}, "missing value after --games"},
      {{"adventure", "--fast"}, "unknown option --fast"},
  };
  for (const Case& c : cases) {
    const Answer a = sim(c.args);
    // The arguments are joined only to name the failing case in the test's output.
    std::string args;
    for (const std::string& s : c.args) args += s + " ";
    EXPECT_EQ(a.status, 2) << args << a.err;
    EXPECT_NE(a.err.find(c.says), std::string::npos) << args << "printed: " << a.err;
    EXPECT_EQ(a.out, "") << args;
  }
  // Help that was asked for is an answer, not a complaint: status 0, and on standard output.
  const Answer help = sim({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--think MEAN:SD"), std::string::npos) << help.out;
}

TEST(TuningText, TheShippedTextsPassAndAWrongLineIsNamed) {
  EXPECT_TRUE(check_tuning(config::adventure_text(), "adventure.txt").table);
  EXPECT_TRUE(check_tuning(config::endless_text(), "endless.txt").table);
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"// note\r\nrainbow_lev=5\r\nlevel_tick_1_1=1.0.5", "t:3: \"1.0.5\" is not a number"},
      {"rainbow_lev=5\r\nlevel_prob_1_1 0.1,0,0,0", "t:2: no \"=\""},
      {"rainbow_lev=\r\n", "t:1: no value"},
      {"=5", "t:1: no key"},
      {"level-tick=1", "t:1: a key is made of"},
      {"a=1\r\nb=1,,2", "t:2: \"\" is not a number"},
      {"a=1\nb=abc", "t:2: \"abc\" is not a number: b=abc"},
  };
  for (const Case& c : cases) {
    const TuningFile t = check_tuning(c.text, "t");
    EXPECT_FALSE(t.table) << c.text;
    EXPECT_TRUE(t.error.starts_with(c.error)) << c.text << " gave: " << t.error;
  }
  // "12.03.2006" is not a number, yet the key `data` is exempt from that check, and the line after
  // it must still reach the table.
  const TuningFile dated = check_tuning("data=12.03.2006\r\nstart_level=3", "t");
  ASSERT_TRUE(dated.table) << dated.error;
  EXPECT_EQ(dated.table->number("start_level"), 3);
}

TEST_F(SimFiles, ABadTuningFileOrChartPathStopsTheRunBeforeItStarts) {
  // The semicolon after 0.5 makes the second line bad, so the message must carry the file's path
  // and ":2:".
  const std::string bad = write("adv.txt", "rainbow_lev=5\r\nlevel_bombs_1_1=0.5;\r\n");
  Answer a = sim({"adventure", "--levels", "1", "--games", "1", "--adventure", bad});
  EXPECT_EQ(a.status, 1);
  EXPECT_NE(a.err.find(bad + ":2: \"0.5;\" is not a number"), std::string::npos) << a.err;
  EXPECT_EQ(a.out, "");

  // A bad text for the other game is refused too.
  a = sim({"adventure", "--levels", "1", "--games", "1", "--endless", bad});
  EXPECT_EQ(a.status, 1) << a.err;

  // Paths that name no file to read or write: each refused with a line that names the option and
  // the path, before any game is played, and nothing written anywhere.
  const fs::path fifo = dir_ / "fifo";
  // Opening a FIFO with nobody at the other end blocks, so a program that opened it before looking
  // at its kind would hang this test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string option, path, says;
  } cases[] = {
      {"--adventure", (dir_ / "missing.txt").string(), "cannot read " + (dir_ / "missing.txt").string()},
      {"--adventure", dir_.string(), dir_.string() + " is a folder, not a file"},
      {"--endless", fifo.string(), fifo.string() + " is a FIFO, not a file"},
      {"--plot", (dir_ / "no-such-folder" / "chart.png").string(),
       "cannot write " + (dir_ / "no-such-folder").string()},
      {"--plot", dir_.string(), dir_.string() + " is a folder, not a file"},
      {"--plot", "/dev/full", "/dev/full is a device, not a file"},
      {"--plot", fifo.string(), fifo.string() + " is a FIFO, not a file"},
      {"--plot", "", "--plot takes a file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.path);
    a = sim({"adventure", "--levels", "1", "--games", "1", c.option, c.path});
    // The empty path is refused while the options are parsed, which gives 2. The others pass the
    // parser and fail when the path itself is looked at, which gives 1.
    EXPECT_EQ(a.status, c.path.empty() ? 2 : 1);
    EXPECT_NE(a.err.find("quelt-sim: " + c.option), std::string::npos) << a.err;
    EXPECT_NE(a.err.find(c.says), std::string::npos) << a.err;
    EXPECT_EQ(a.out, "");
    // With one level and one game, the progress bar would end in "/1 games". Its absence shows
    // that no progress was ever reported.
    EXPECT_EQ(a.err.find("/1 games"), std::string::npos) << "the run started: " << a.err;
  }
  // The refused paths must survive as what they were: the folder still a folder, the FIFO still a
  // FIFO.
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2) << "adv.txt and the FIFO, nothing beside them";
}

TEST_F(SimFiles, AChartThroughALinkReplacesItsTarget) {
  const std::string target = write("chart.png", "an older chart");
  // The link's target is relative, so it resolves against the folder that holds the link, not the
  // working directory.
  fs::create_symlink("chart.png", dir_ / "latest.png");
  const Answer a = sim({"adventure", "--levels", "1", "--games", "1", "--plot", (dir_ / "latest.png").string()});
  ASSERT_EQ(a.status, 0) << a.err;
  // Writing to the link's own name by renaming a new file over it would turn the link into a plain
  // file and leave the old chart in place. This and the read of the target below rule that out.
  EXPECT_TRUE(fs::is_symlink(dir_ / "latest.png"));
  std::ifstream png(target, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one non-text byte followed by the letters "PNG", hence the skip of the
  // first byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline gives no extra empty line for the final newline, so the count is that of the rows
  // printed.
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST_F(SimFiles, ASmallRunHasARowALevelAndTheSameRowsOnAnyNumberOfThreads) {
  // Levels 3 to 5 cross from one group of levels to the next: the rows are named 1-3, 1-4 and 2-1.
  const std::vector<std::string> run{"adventure", "--levels", "3-5", "--games", "6", "--seed", "9", "--csv"};
  // The extra arguments come last, so an option repeated there overrides the one in `run`: with
  // "--seed 10" the seed is 10, not 9.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = run;
    args.insert(args.end(), extra.begin(), extra.end());
    return sim(args);
  };
  const Answer one = with({"--threads", "1"}), three = with({"--threads", "3"});
  ASSERT_EQ(one.status, 0) << one.err;
  // The whole output is compared as text, so even the order of the rows may not depend on which
  // thread finishes first.
  EXPECT_EQ(one.out, three.out);
  const std::vector<std::string> rows = lines_of(one.out);
  // One header and three levels.
  ASSERT_EQ(rows.size(), 4u) << one.out;
  EXPECT_EQ(
      rows[0],
      "level,games,win_rate,median_s,p90_s,shots,hints,webs,bombs,strong,rainbow,universal,destroying,combos,left_s");
  EXPECT_TRUE(rows[1].starts_with("1-3,6,")) << rows[1];
  EXPECT_TRUE(rows[3].starts_with("2-1,6,")) << rows[3];
  // Three levels of six games make 18.
  EXPECT_NE(one.err.find("18/18 games"), std::string::npos) << "the progress bar: " << one.err;
  // Guards against a seed that is read but never used, which the comparison between thread counts
  // would not notice.
  EXPECT_NE(with({"--seed", "10"}).out, one.out);

  const std::string chart = (dir_ / "chart.png").string();
  const Answer json = sim({"endless", "--levels", "1-2", "--games", "3", "--bot", "human", "--think", "0.5:0.2",
                           "--json", "--plot", chart});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(
      json.out.starts_with("{\"mode\":\"endless\",\"games\":3,\"seed\":1,\"bot\":\"human\",\"think\":\"0.5:0.2\","
                           "\"levels\":[{\"level\":\"1\",\"games\":3,"))
      << json.out;
  EXPECT_NE(json.out.find("{\"level\":\"2\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"left_s\":null"), std::string::npos) << "the endless bar never drains: " << json.out;
  std::ifstream png(chart, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1) << "the chart alone, nothing left beside it";
}

}  // namespace
}  // namespace quelt::sim
