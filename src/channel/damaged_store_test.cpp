// A store with one damaged page in the middle: what still reads is kept.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "channel/channel_fixture.h"
#include "channel/unprivileged.h"

namespace quelt::channel {
namespace {

namespace fs = std::filesystem;

constexpr int kCount = 120;
constexpr int kPageSize = 4096;  // SQLite's default, which every store is made with

std::string name_of(int n) { return "Player-" + std::to_string(n) + std::string(40, 'x'); }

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

// A store of kCount players, a volume and a score, with the page that holds the middle player's
// name damaged.
void make_damaged_store(const fs::path& file) {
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
}

// The players listed after the last player: every one of them but the few whose names were on
// the damaged page. Empty when the list is not that.
std::vector<std::string> listed_players(const std::string& players) {
  std::vector<std::string> listed = split(players, ',');
  if (listed.size() != static_cast<size_t>(kCount) + 1 || listed.front() != name_of(kCount)) return {};
  listed.erase(listed.begin());
  return listed;
}

TEST(ChannelDamagedStore, EveryRecordThatStillReadsIsKeptAndTheDamagedFileMovedAside) {
  registry::ScratchFolder folder;
  const fs::path file = folder / "registry.sqlite";
  ASSERT_NO_FATAL_FAILURE(make_damaged_store(file));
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
  const std::vector<std::string> listed = listed_players(players);
  ASSERT_FALSE(listed.empty()) << players;
  int kept = 0;
  for (int n = 1; n <= kCount; ++n) {
    const std::string& name = listed[static_cast<size_t>(n - 1)];
    if (name.empty()) continue;
    EXPECT_EQ(name, name_of(n));
    const std::string level = rig.ask("getLevel", name);
    if (level.empty()) continue;  // the record's other values lay on the page
    EXPECT_EQ(level, std::to_string(n)) << name;
    ++kept;
  }
  EXPECT_NE(listed[kCount / 2 - 1], name_of(kCount / 2)) << "the damaged page still read";
  EXPECT_GT(kept, kCount * 9 / 10) << players;

  // A new player goes above every kept record, never into one.
  rig.send("newPlayer", "Newcomer");
  EXPECT_EQ(rig.value(kPlayers + "\\Player " + std::to_string(kCount + 1), "Name"), "Newcomer");
}

// Damaged where it cannot be written: what still reads is read for this run, the file stays.
TEST(ChannelDamagedStore, OneThatCannotBeWrittenIsReadAsFarAsItReads) {
  registry::ScratchFolder scratch;
  const fs::path folder = scratch / "quelt";
  const fs::path file = folder / "registry.sqlite";
  ASSERT_NO_FATAL_FAILURE(make_damaged_store(file));
  const std::string damaged = contents(file);
  close_to_writers(scratch.path(), folder, file);

  const std::string seen = unprivileged([&] {
    testing::internal::CaptureStderr();
    Rig rig(file);
    std::string text = testing::internal::GetCapturedStderr();
    for (const auto& [name, value] : rig.send("getVolumes")) text += name + "=" + value + "\n";
    return text + "players=" + rig.ask("getPlayers") + "\n";
  });
  fs::permissions(folder, fs::perms::owner_all);

  EXPECT_THAT(seen, testing::ContainsRegex("^quelt: the store [^\n]* is damaged and can only be read "
                                           "\\(its folder cannot be written: [^\n]*\\); read the [0-9]+ "
                                           "keys and [0-9]+ values that still read, and nothing will "
                                           "be stored this run\nvolumeSound=37\n"));
  const size_t at = seen.find("players=");
  ASSERT_NE(at, std::string::npos) << seen;
  EXPECT_FALSE(listed_players(seen.substr(at + 8, seen.size() - at - 9)).empty()) << seen;
  EXPECT_EQ(contents(file), damaged);
  EXPECT_FALSE(fs::exists(fs::path(file) += ".broken"));
}

}  // namespace
}  // namespace quelt::channel
