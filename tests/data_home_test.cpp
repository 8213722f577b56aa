// Where the game keeps its data: only under $XDG_DATA_HOME/quelt, with the base-directory rules'
// fallback to ~/.local/share, and nothing written anywhere else; a data folder that is a file is
// reported and the game plays on without storing.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace {

namespace fs = std::filesystem;
using quelt::scenario::DataHome;

struct Outcome {
  int status = -1;
  std::string err;
};

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Everything under `folder`, relative to it, in order.
std::vector<std::string> tree(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) out.push_back(fs::relative(e.path(), folder).string());
  std::sort(out.begin(), out.end());
  return out;
}

// Makes a player in a run of quelt-headless started in `cwd` with HOME and XDG_DATA_HOME as given
// ("unset" leaves XDG_DATA_HOME out).
Outcome make_player(const fs::path& cwd, const fs::path& home, const std::string& xdg) {
  const DataHome scratch;
  std::ofstream(scratch.path() / "script") << "send newPlayer \"Ann\"\n";
  const std::string xdg_setting = xdg == "unset" ? "-u XDG_DATA_HOME" : "XDG_DATA_HOME='" + xdg + "'";
  const std::string command = "cd '" + cwd.string() + "' && env " + xdg_setting + " HOME='" + home.string() +
                              "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + QUELT_HEADLESS + "' --script '" +
                              (scratch.path() / "script").string() + "' >/dev/null 2>'" +
                              (scratch.path() / "err").string() + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_all(scratch.path() / "err")};
}

TEST(DataHome, WithoutAUsableXdgDataHomeTheStoreGoesUnderTheHomeFolderAndNowhereElse) {
  for (const char* xdg : {"unset", "", "relative/data"}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME ") + xdg);
    const DataHome home, cwd;
    const Outcome r = make_player(cwd.path(), home.path(), xdg);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> stored = tree(home.path());
    EXPECT_TRUE(std::find(stored.begin(), stored.end(), ".local/share/quelt/registry.sqlite") != stored.end());
    for (const std::string& f : stored)
      EXPECT_TRUE(f == ".local" || f == ".local/share" || f.starts_with(".local/share/quelt")) << f;
    EXPECT_EQ(tree(cwd.path()), std::vector<std::string>{}) << "nothing is written in the current folder";
  }
}

TEST(DataHome, AnXdgDataHomeThatIsAFileIsReportedAndTheGamePlaysWithoutStoring) {
  const DataHome home, cwd, parent;
  const fs::path file = parent.path() / "data";
  std::ofstream(file) << "not a folder";
  const Outcome r = make_player(cwd.path(), home.path(), file.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("XDG_DATA_HOME is " + file.string() + ", which is not a folder"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing of this run will be stored"), std::string::npos) << r.err;
  EXPECT_EQ(read_all(file), "not a folder");
  EXPECT_EQ(tree(home.path()), std::vector<std::string>{}) << "no store elsewhere in its place";
  EXPECT_EQ(tree(cwd.path()), std::vector<std::string>{});
}

}  // namespace
