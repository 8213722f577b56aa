// A store damaged one page at a time, every page of the file in turn. The game rebuilds it from
// what still reads and from the backup it kept at the last start, and what the commands answer
// afterwards is what they answered before the damage, except for records written since that
// backup: on a damaged leaf page, those with rows on it; on any other page (the file's header, a
// tree's root or inner pages), any of them. Such a record answers as it stood in the backup, or
// is gone when it was made since.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "channel/channel_fixture.h"
#include "channel/unprivileged.h"
#include "store/keys.h"

namespace quelt::channel {
namespace {

namespace fs = std::filesystem;

constexpr int kOld = 100;                 // players in the backup
constexpr int kCount = 120;               // players after the last session
constexpr int kChanged[] = {10, 50, 90};  // old players whose progress changed since the backup
constexpr size_t kPageSize = 4096;

std::string name_of(int n) { return "Player-" + std::to_string(n) + "-" + std::string(24, 'x'); }
// What player n stores in `field`: a text no other stored text contains.
std::string text_of(int n, const std::string& field) { return "[" + std::to_string(n) + ":" + field + "]"; }

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

// A new player who plays everything once: every value of the record is their own text, and each
// table gets a score.
void play(Rig& rig, int n, bool all_tables) {
  rig.send("getPlayers");
  rig.send("newPlayer", name_of(n));
  for (int type = 0; type < 3; ++type) {
    rig.send("setGameType", std::to_string(type));
    rig.send("setLevel", text_of(n, "level" + std::to_string(type)));
    if (all_tables || type == 0) rig.send("saveScore", std::to_string(6000 + 3 * n + type));
  }
  rig.send("setGameType", "0");
  for (const char* setter :
       {"setTime", "setBombs", "setCages", "setGameScore", "SaveAdvScore", "SaveEndlScore", "SavePuzzScore"})
    rig.send(setter, text_of(n, setter));
}

// A record of the store, named as the checks name it.
using RecordName = std::string;
RecordName player_record(int n) { return "player " + std::to_string(n); }
RecordName entry_record(int table, int place) { return "table " + std::to_string(table) + " " + std::to_string(place); }
const RecordName kVolumes = "volumes", kPlayersKey = "players key";

// What the commands answer, record by record, and the list of players.
struct Answers {
  std::map<RecordName, std::vector<std::string>> records;
  std::vector<std::string> listed;  // the names after the last player
};

Answers ask_everything(Rig& rig) {
  Answers a;
  std::vector<std::string> players = split(rig.ask("getPlayers"), ',');
  a.records[kPlayersKey] = {players.empty() ? "" : players.front()};
  if (!players.empty()) a.listed.assign(players.begin() + 1, players.end());
  for (int n = 1; n <= kCount; ++n) {
    std::vector<std::string>& r = a.records[player_record(n)];
    for (int type = 0; type < 3; ++type) {
      rig.send("setGameType", std::to_string(type));
      for (const char* getter : {"getLevel", "getTime", "getBombs", "getCages", "getGameScore"})
        for (const auto& [name, value] : rig.send(getter, name_of(n))) r.push_back(name + "=" + value);
    }
    for (const auto& [name, value] : rig.send("getPLScores", name_of(n))) r.push_back(name + "=" + value);
  }
  const std::vector<std::string> tables = split(rig.ask("getHighScore"), '|');
  for (size_t t = 0; t < tables.size(); ++t) {
    const std::vector<std::string> entries = split(tables[t], ';');
    for (size_t place = 0; place < entries.size(); ++place)
      a.records[entry_record(static_cast<int>(t), static_cast<int>(place))] = {entries[place]};
  }
  for (const auto& [name, value] : rig.send("getVolumes")) a.records[kVolumes].push_back(name + "=" + value);
  return a;
}

// The records written since the backup.
std::set<RecordName> written_since_backup() {
  std::set<RecordName> written{kVolumes, kPlayersKey};
  for (int n = kOld + 1; n <= kCount; ++n) written.insert(player_record(n));
  for (int n : kChanged) written.insert(player_record(n));
  for (int place = 0; place < 10; ++place) written.insert(entry_record(0, place));  // "saveScore" rewrites it
  return written;
}

// One page as the store's own trees use it, read with SQLite's page statistics.
struct Page {
  std::string tree;  // "keys", "key_values", "sqlite_autoindex_keys_1", ... or "" for a free page
  std::string kind;  // "leaf", "internal", "overflow"
};

std::map<int, Page> pages_of(const fs::path& file) {
  std::map<int, Page> pages;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT pageno, name, pagetype FROM dbstat", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    pages[sqlite3_column_int(stmt, 0)] = {reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                          reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))};
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return pages;
}

// The record names of the keys in the store, by their numbers.
std::map<int64_t, RecordName> records_by_key(const fs::path& file) {
  std::map<int64_t, RecordName> names;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "WITH RECURSIVE paths (id, path) AS (SELECT id, name FROM keys WHERE parent = 0 UNION ALL "
                     "SELECT k.id, p.path || '\\' || k.name FROM keys AS k JOIN paths AS p ON k.parent = p.id) "
                     "SELECT id, path FROM paths",
                     -1, &stmt, nullptr);
  const std::string players = std::string(store::kPlayersKey), scores = std::string(store::kHighScoreKey);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string path = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    RecordName& name = names[sqlite3_column_int64(stmt, 0)];
    if (path == std::string(store::kRootKey)) name = kVolumes;
    if (path == players) name = kPlayersKey;
    if (path.starts_with(players + "\\Player ")) name = "player " + path.substr(players.size() + 8);
    for (int t = 0; t < 3; ++t) {
      const std::string table = scores + "\\" + std::string(*store::mode_word(t)) + " Game\\";
      if (path.starts_with(table)) name = entry_record(t, std::stoi(path.substr(table.size())));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return names;
}

// Reading a leaf page's cells as SQLite lays them out, for the numbers of the keys with rows on it.
class Cells {
 public:
  explicit Cells(std::string page) : page_(std::move(page)) {}

  // The key numbers: row ids of `keys`, the last column (the row id) of the index on `keys`, the
  // first number of a row of `key_values` or of its index by name.
  std::set<int64_t> keys(const std::string& tree) {
    std::set<int64_t> found;
    const size_t cells = byte(3) << 8 | byte(4);
    for (size_t i = 0; i < cells; ++i) {
      at_ = byte(8 + 2 * i) << 8 | byte(9 + 2 * i);
      const int64_t payload = varint();
      if (tree == "keys") {
        found.insert(varint());
        continue;
      }
      EXPECT_LT(payload, 1000) << "a row spills onto another page";
      const std::vector<int64_t> columns = record_integers();
      found.insert(tree == "sqlite_autoindex_keys_1" ? columns.back() : columns.front());
    }
    return found;
  }

 private:
  size_t byte(size_t at) const { return static_cast<unsigned char>(page_.at(at)); }
  int64_t varint() {
    int64_t n = 0;
    for (int i = 0; i < 9; ++i) {
      const size_t b = byte(at_++);
      if (i == 8) return n << 8 | static_cast<int64_t>(b);
      n = n << 7 | static_cast<int64_t>(b & 0x7f);
      if (b < 0x80) break;
    }
    return n;
  }
  // The record's integer columns, in order (the others skipped).
  std::vector<int64_t> record_integers() {
    const size_t start = at_;
    const size_t end = start + static_cast<size_t>(varint());
    std::vector<int64_t> types;
    while (at_ < end) types.push_back(varint());
    std::vector<int64_t> integers;
    for (int64_t type : types) {
      static constexpr int kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
      if (type == 8 || type == 9) integers.push_back(type - 8);
      if (type >= 1 && type <= 6) {
        int64_t n = static_cast<signed char>(byte(at_));  // NOLINT(bugprone-signed-char-misuse): the sign
        for (int i = 1; i < kSizes[type]; ++i) n = n << 8 | static_cast<int64_t>(byte(at_ + static_cast<size_t>(i)));
        integers.push_back(n);
      }
      at_ += type < 10 ? static_cast<size_t>(kSizes[type]) : static_cast<size_t>((type - 12) / 2);
    }
    return integers;
  }

  std::string page_;
  size_t at_ = 0;
};

// What damage to a page may take: a leaf of the key tables holds the rows of some records only,
// a leaf of any other table none; any other page may cost everything written since the backup.
std::set<RecordName> may_lose(int page, const Page& seen, const std::string& bytes, const std::set<RecordName>& written,
                              const std::map<int64_t, RecordName>& by_key) {
  if (page == 1 || seen.kind != "leaf") return written;
  std::set<RecordName> some;
  if (seen.tree == "keys" || seen.tree == "sqlite_autoindex_keys_1" || seen.tree == "key_values" ||
      seen.tree == "values_by_name")
    for (int64_t key : Cells(bytes.substr((page - 1) * kPageSize, kPageSize)).keys(seen.tree))
      if (by_key.count(key) && written.count(by_key.at(key))) some.insert(by_key.at(key));
  return some;
}

// The records that answer otherwise after the damage. Each must be one the damage may take, and
// answer as it did at the backup if it answers at all.
std::set<RecordName> lost_records(const Answers& before, const Answers& after, const Answers& at_backup,
                                  const std::set<RecordName>& allowed, const std::string& err) {
  std::set<RecordName> lost;
  for (const auto& [record, answer] : before.records) {
    const auto got = after.records.find(record);
    if (got != after.records.end() && got->second == answer) continue;
    lost.insert(record);
    EXPECT_TRUE(allowed.count(record)) << record << " was lost\n" << err;
    const auto old = at_backup.records.find(record);
    if (old != at_backup.records.end() && got != after.records.end()) {
      EXPECT_EQ(got->second, old->second) << record << " is neither as it is nor as it was";
    }
  }
  return lost;
}

void damage_page(const fs::path& file, int page) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>((page - 1) * kPageSize));
  const std::string junk(kPageSize, '\x5a');
  f.write(junk.data(), static_cast<std::streamsize>(kPageSize));
}

class ChannelDamagedStore : public ::testing::Test {
 protected:
  // Two sessions: the first makes the old players with all three tables; the second, which starts
  // with the backup of what the first left, makes new players, changes three old ones, beats the
  // adventure table and moves the sound volume.
  static void SetUpTestSuite() {
    folder_ = new registry::ScratchFolder;
    const fs::path file = *folder_ / "registry.sqlite";
    {
      Rig rig(file);
      rig.send("setSoundVolume", "37");
      rig.send("setMusicVolume", "12");
      for (int n = 1; n <= kOld; ++n) play(rig, n, true);
    }
    {
      Rig rig(file);
      for (int n = kOld + 1; n <= kCount; ++n) play(rig, n, false);
      rig.send("setGameType", "0");
      for (int n : kChanged) {
        rig.send("setPlayer", name_of(n));
        rig.send("setLevel", text_of(n, "changed"));
      }
      rig.send("setSoundVolume", "55");
    }
    ASSERT_FALSE(fs::exists(fs::path(file) += "-wal")) << "the store was not closed whole";
  }
  static void TearDownTestSuite() { delete folder_; }

  static fs::path store() { return *folder_ / "registry.sqlite"; }
  static fs::path backup() { return *folder_ / "registry.sqlite.backup"; }

  // What the commands answer on a copy of `file` (and of the backup beside it), after `change`.
  static Answers answers(const fs::path& file, const std::function<void(const fs::path&)>& change, std::string& err) {
    registry::ScratchFolder scratch;
    const fs::path copy = scratch / "registry.sqlite";
    fs::copy_file(file, copy);
    if (fs::exists(fs::path(file) += ".backup"))
      fs::copy_file(fs::path(file) += ".backup", fs::path(copy) += ".backup");
    change(copy);
    const std::string damaged = contents(copy);
    testing::internal::CaptureStderr();
    Answers a;
    {
      Rig rig(copy);
      err = testing::internal::GetCapturedStderr();
      a = ask_everything(rig);
    }
    // Nothing is ever deleted: a damaged file is moved aside as it was.
    const fs::path broken = fs::path(copy) += ".broken";
    if (fs::exists(broken)) {
      EXPECT_EQ(contents(broken), damaged);
    }
    return a;
  }

  static registry::ScratchFolder* folder_;
};
registry::ScratchFolder* ChannelDamagedStore::folder_ = nullptr;

TEST_F(ChannelDamagedStore, EachDamagedPageLosesAtMostTheRecordsOnItWrittenSinceTheBackup) {
  std::string err;
  const Answers before = answers(
      store(), [](const fs::path&) {}, err);
  ASSERT_EQ(err, "");
  ASSERT_EQ(before.listed.size(), size_t{kCount});
  const Answers at_backup = answers(
      backup(), [](const fs::path&) {}, err);
  ASSERT_EQ(at_backup.listed.size(), size_t{kOld});
  const std::set<RecordName> written = written_since_backup();
  const std::map<int64_t, RecordName> by_key = records_by_key(store());
  const std::map<int, Page> pages = pages_of(store());
  const std::string bytes = contents(store());
  const int page_count = static_cast<int>(bytes.size() / kPageSize);
  ASSERT_GT(page_count, 10);

  std::ostringstream table;
  table << "page  tree                      kind      lost since the backup\n";
  for (int page = 1; page <= page_count; ++page) {
    const auto it = pages.find(page);
    const Page seen = it == pages.end() ? Page{"", "free"} : it->second;
    SCOPED_TRACE("page " + std::to_string(page) + " of " + seen.tree + " (" + seen.kind + ")");
    const Answers after = answers(
        store(), [&](const fs::path& copy) { damage_page(copy, page); }, err);
    if (!seen.tree.empty()) {
      EXPECT_THAT(err, testing::HasSubstr("rebuilt it record by record")) << err;
    }
    const std::set<RecordName> lost =
        lost_records(before, after, at_backup, may_lose(page, seen, bytes, written, by_key), err);
    // The list: every player kept, in order, and nothing blank.
    std::vector<std::string> kept;
    for (int n = 1; n <= kCount; ++n)
      if (!lost.count(player_record(n)) || n <= kOld) kept.push_back(name_of(n));
    EXPECT_EQ(after.listed, kept);

    table << std::left << std::setw(6) << page << std::setw(26) << seen.tree << std::setw(10) << seen.kind;
    for (const RecordName& record : lost) table << record << "; ";
    table << "\n";
  }
  std::cout << table.str();
}

// Damaged where it cannot be written: what reads of it and of its backup is read into memory for
// the run; the file stays as it is.
TEST_F(ChannelDamagedStore, OneThatCannotBeWrittenIsReadForTheRunFromItAndItsBackup) {
  registry::ScratchFolder scratch;
  const fs::path folder = scratch / "quelt";
  const fs::path file = folder / "registry.sqlite";
  fs::create_directory(folder);
  fs::copy_file(store(), file);
  fs::copy_file(backup(), fs::path(file) += ".backup");
  const int damaged_page = static_cast<int>(contents(file).find(name_of(kCount / 2)) / kPageSize) + 1;
  damage_page(file, damaged_page);
  const std::string damaged = contents(file);
  close_to_writers(scratch.path(), folder, file);
  fs::permissions(fs::path(file) += ".backup", fs::perms::owner_read | fs::perms::others_read);

  const std::string seen = unprivileged([&] {
    testing::internal::CaptureStderr();
    Rig rig(file);
    std::string text = testing::internal::GetCapturedStderr();
    for (const auto& [name, value] : rig.send("getVolumes")) text += name + "=" + value + "\n";
    rig.send("getPlayers");
    rig.send("newPlayer", "Newcomer");
    return text + "players=" + rig.ask("getPlayers") + "\n";
  });
  fs::permissions(folder, fs::perms::owner_all);

  EXPECT_THAT(seen, testing::ContainsRegex("^quelt: the store [^\n]* is damaged and can only be read \\(its folder "
                                           "cannot be written: [^\n]*\\); read [0-9]+ records that still read in it "
                                           "and [0-9]+ from its backup of [^\n]*, and nothing of this run will be "
                                           "stored\nvolumeSound=55\nvolumeMusic=12\n"));
  const size_t at = seen.find("players=");
  ASSERT_NE(at, std::string::npos) << seen;
  const std::vector<std::string> listed = split(seen.substr(at + 8, seen.size() - at - 9), ',');
  EXPECT_GE(listed.size(), size_t{kOld} + 2) << seen;  // the last player, the old ones at least, the new one
  EXPECT_EQ(listed.back(), "Newcomer");
  EXPECT_EQ(contents(file), damaged);
  EXPECT_FALSE(fs::exists(fs::path(file) += ".broken"));
}

}  // namespace
}  // namespace quelt::channel
