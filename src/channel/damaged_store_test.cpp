// A store with one damaged page in the middle: what still reads is kept.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>

#include "channel/channel_fixture.h"

namespace quelt::channel {
namespace {

namespace fs = std::filesystem;

constexpr int kCount = 120;
constexpr int kPageSize = 4096;  // SQLite's default, which every store is made with

std::string name_of(int n) { return "Player-" + std::to_string(n) + std::string(40, 'x'); }

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Overwrites, with bytes no page holds, the page that holds `text`: a page of values, then,
// as a player's name is only ever a value.
void damage_page_holding(const fs::path& file, const std::string& text) {
  const size_t at = contents(file).find(text);
  ASSERT_NE(at, std::string::npos) << text;
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(at / kPageSize * kPageSize));
  const std::string junk(kPageSize, '\x5a');
  f.write(junk.data(), kPageSize);
}

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

TEST(ChannelDamagedStore, EveryRecordThatStillReadsIsKeptAndTheDamagedFileMovedAside) {
  registry::ScratchFolder folder;
  const fs::path file = folder / "registry.sqlite";
  {
    Rig rig(file);
    rig.send("setSoundVolume", "37");
    rig.send("setPlayer", "Ann");
    rig.send("saveScore", "9000");
    for (int n = 1; n <= kCount; ++n) {
      rig.send("getPlayers");
      rig.send("newPlayer", name_of(n));
      rig.send("setLevel", std::to_string(n));
    }
  }
  ASSERT_GT(fs::file_size(file), 20u * kPageSize) << "too few pages for a page in the middle";
  damage_page_holding(file, name_of(kCount / 2));
  const std::string damaged = contents(file);

  testing::internal::CaptureStderr();
  Rig rig(file);
  const std::string err = testing::internal::GetCapturedStderr();

  // One line: what was kept and where the damaged file went, which is there unchanged.
  EXPECT_THAT(err, testing::MatchesRegex("quelt: the store [^\n]* is damaged; kept the [0-9]+ keys "
                                         "and [0-9]+ values that still read in a fresh store and "
                                         "moved the damaged file to [^\n]*registry.sqlite.broken\n"));
  EXPECT_EQ(contents(fs::path(file) += ".broken"), damaged);

  EXPECT_THAT(rig.send("getVolumes"), testing::Contains(Reply{"volumeSound", "37"}));
  EXPECT_THAT(rig.ask("getHighScore"), testing::StartsWith("Ann,9000;Bug1,5000;"));

  // The page held the values of a few players; every other one is listed, with its level, in its
  // old order. A record that lost values there keeps the rest: a lost name lists as empty.
  const std::string players = rig.ask("getPlayers");
  std::vector<std::string> listed = split(players, ',');
  ASSERT_EQ(listed.size(), static_cast<size_t>(kCount) + 1) << players;
  EXPECT_EQ(listed.front(), name_of(kCount)) << "the last player";
  int kept = 0;
  for (int n = 1; n <= kCount; ++n) {
    const std::string& name = listed[static_cast<size_t>(n)];
    if (name.empty()) continue;
    EXPECT_EQ(name, name_of(n));
    const std::string level = rig.ask("getLevel", name);
    if (level.empty()) continue;  // the record's other values lay on the page
    EXPECT_EQ(level, std::to_string(n)) << name;
    ++kept;
  }
  EXPECT_NE(listed[kCount / 2], name_of(kCount / 2)) << "the damaged page still read";
  EXPECT_GT(kept, kCount * 9 / 10) << players;

  // A new player goes above every kept record, never into one.
  rig.send("newPlayer", "Newcomer");
  EXPECT_EQ(rig.value(kPlayers + "\\Player " + std::to_string(kCount + 1), "Name"), "Newcomer");
}

}  // namespace
}  // namespace quelt::channel
