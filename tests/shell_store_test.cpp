// The store as the player meets it when it keeps nothing: read but never written, not there at
// all, locked by another copy at start, or failing in the middle of a run. The game still plays,
// and the main menu says so in one line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "shell_scenario.h"

namespace quelt::scenario::shell {
namespace {

constexpr const char* kReadOnly = "Хранилище только для чтения: ничего не сохранится";
constexpr const char* kNone = "Хранилище недоступно: ничего не сохранится";
constexpr const char* kFailed = "Сохранить не удалось: часть игры не сохранится";

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void sql(const std::filesystem::path& file, const char* statements) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// What the host told the movie of the store, in order, with the frame it was told on.
std::vector<std::string> store_states(const Transcript& r) {
  std::vector<std::string> states;
  for (const Line& l : r.vars("store_state")) states.push_back(std::to_string(l.frame) + " " + l.field(1));
  return states;
}

// The stage rectangle of a dump line.
struct Box {
  double x, y, w, h;
  bool meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
Box box_of(const Line& l) { return {l.number(0), l.number(1), l.number(2), l.number(3)}; }

// Nothing of the scene but its own plaque and the backdrop lies under the notice's line.
void expect_clear(const std::vector<Line>& dump, const char* notice) {
  const Line* line = nullptr;
  for (const Line& l : dump)
    if (l.kind == "text" && l.field(4) == notice) line = &l;
  ASSERT_NE(line, nullptr) << notice;
  for (const Line& l : dump) {
    if (&l == line || l.kind == "rect" || (l.kind == "sprite" && l.field(4) == "background")) continue;
    EXPECT_FALSE(box_of(*line).meets(box_of(l))) << l.kind << " " << l.field(4) << " under the notice";
  }
}

TEST(ShellStore, AStoreThatKeepsEverythingIsToldSoAndTheMenuSaysNothing) {
  const auto [r, d] = play(kToMenu + "dump\n");
  ASSERT_TRUE(ran(r, d, 1));
  EXPECT_THAT(store_states(r), testing::ElementsAre("0 ok"));
  for (const char* notice : {kReadOnly, kNone, kFailed}) EXPECT_FALSE(shows_text(d[0], notice));
}

// A store of a newer version of the game, with no player in it: the new player's name lasts the
// run, so the menu welcomes them and a game starts, and the file is as it was.
TEST(ShellStore, OnAStoreThatCanOnlyBeReadANewPlayerIsMadeAndPlays) {
  DataHome home;
  ASSERT_EQ(run("frames 1\n", home).status, 0);
  sql(home.store_file(), "PRAGMA user_version = 3");
  const std::string stored = contents(home.store_file());

  const Transcript r = run(kToMenu + "type \"Anna\"\nframes 1\npress \"ОК\"\nframes 2\ndump\npress \"Играть\"\n" +
                               "frames 2\npress \"Приключение\"\nframes 2\npress \"Новая игра\"\nframes 50\ndump\n",
                           home);
  const auto d = dumps(r);
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_THAT(store_states(r), testing::ElementsAre("0 read-only"));
  EXPECT_THAT(r.errors, testing::HasSubstr("it is of a newer version (3) than this game knows (2)"));
  EXPECT_TRUE(shows_text(d[0], "Добро пожаловать, Anna!"));
  EXPECT_TRUE(shows_text(d[0], kReadOnly));
  expect_clear(d[0], kReadOnly);
  EXPECT_TRUE(shows_text(d[1], "Уровень 1-1")) << "the adventure did not start";
  EXPECT_EQ(contents(home.store_file()), stored);
}

TEST(ShellStore, WithNowhereToStoreTheMenuSaysNothingWillBeKept) {
  DataHome home;
  std::ofstream(home.path() / "quelt") << "a file where the game's folder would be";
  const Transcript r = run(kToMenu + "type \"Anna\"\nframes 1\npress \"ОК\"\nframes 2\ndump\n", home);
  const auto d = dumps(r);
  ASSERT_TRUE(ran(r, d, 1));
  EXPECT_THAT(store_states(r), testing::ElementsAre("0 none"));
  EXPECT_TRUE(shows_text(d[0], "Добро пожаловать, Anna!"));
  expect_clear(d[0], kNone);
}

// Another program holds the store's write lock all through the run: the game waits for it a few
// seconds, then shows the players it holds, read as they stand.
TEST(ShellStore, AStoreLockedAtStartIsWaitedForAndItsPlayersShow) {
  DataHome home;
  ASSERT_EQ(run(store_players({"Anna"}, "Anna"), home).status, 0);
  sqlite3* locker = nullptr;
  sqlite3_open(home.store_file().c_str(), &locker);
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const Transcript r = run(kToMenu + "dump\n", home);
  sqlite3_close(locker);
  const auto d = dumps(r);
  ASSERT_TRUE(ran(r, d, 1));
  EXPECT_THAT(r.errors, testing::ContainsRegex("is locked by another program; waiting up to 3 s for it\n"
                                               "[^\n]* can only be read \\(another program has held it locked for 3 "
                                               "s\\)"));
  EXPECT_THAT(store_states(r), testing::ElementsAre("0 read-only"));
  EXPECT_TRUE(shows_text(d[0], "Добро пожаловать, Anna!"));
  EXPECT_TRUE(shows_text(d[0], kReadOnly));
}

// The disk fills up during the run: each command that cannot be stored says so on standard
// error, and the player is told once.
TEST(ShellStore, StoringCommandsThatFailTellThePlayerOnce) {
  std::string script = kToMenu + "type \"Anna\"\nframes 1\npress \"ОК\"\nframes 2\n";
  for (int i = 0; i < 40; ++i) script += "send setSoundVolume \"" + std::to_string(i) + "\"\n";
  script += "frames 2\ndump\n";
  Options options;
  options.file_size_limit = uint64_t{96} * 1024;
  const Transcript r = run(script, options);
  const auto d = dumps(r);
  ASSERT_TRUE(ran(r, d, 1));
  const std::vector<std::string> states = store_states(r);
  ASSERT_EQ(states.size(), 2u) << testing::PrintToString(states);
  EXPECT_EQ(states[0], "0 ok");
  EXPECT_THAT(states[1], testing::EndsWith(" failed"));
  EXPECT_THAT(r.errors, testing::HasSubstr("quelt: the command \"setSoundVolume\" failed: cannot write the store"));
  EXPECT_TRUE(shows_text(d[0], "Добро пожаловать, Anna!"));
  expect_clear(d[0], kFailed);
}

}  // namespace
}  // namespace quelt::scenario::shell
