// Two copies of the game storing into one store at once, as separate processes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "channel/channel_fixture.h"
#include "channel/command_channel.h"
#include "channel/quiet_host.h"
#include "platform/registry/registry.h"
#include "platform/registry/scratch_folder.h"
#include "store/keys.h"

namespace quelt::channel {
namespace {

namespace fs = std::filesystem;

// Gives every copy and round of these tests a different score, so the expected tables have no
// ties. Copies lie 100,000 apart and rounds 7: copy 0 starts at 100003, and copy 1 reaches 200206
// in round 29.
int32_t score_of(int copy, int round) { return 100'000 * (copy + 1) + 7 * round + 3; }

// One copy of the game: its own connection, store and channel, sending what a session would.
// Runs in a child process; `rounds` < 0 plays until killed.
[[noreturn]] void play(const fs::path& file, int copy, int rounds) {
  int status = 0;
  try {
    registry::Registry registry(file);
    store::Store store(registry);
    QuietHost quiet;
    CommandChannel channel(store, quiet, quiet, [] {});
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
      std::string name = "copy" + std::to_string(copy) + "-" + std::to_string(round);
      channel.flashFSCommand("getLastPlayer", "");
      channel.flashFSCommand("getPlayers", "");
      channel.flashFSCommand("newPlayer", name);
      // The game type cycles through 0, 1 and 2, so 30 rounds offer each of the three tables ten
      // scores per copy.
      channel.flashFSCommand("setGameType", std::to_string(round % 3));
      channel.flashFSCommand("setLevel", std::to_string(round));
      channel.flashFSCommand("saveScore", std::to_string(score_of(copy, round)));
      channel.flashFSCommand("setSoundVolume", std::to_string(round % 101));
      channel.flashFSCommand("getHighScore", "");
    }
  } catch (...) {
    status = 1;
  }
  // Leaves without running the exit handlers and static destructors inherited from the test
  // process. The store's objects are already destroyed here, as they live inside the try block.
  _exit(status);
}

// Forks all copies before returning, so they run side by side. The body must not return in the
// child: it would carry on with this loop and fork copies of its own. play() keeps to that by
// ending in _exit.
std::vector<pid_t> start(int copies, const std::function<void(int)>& body) {
  std::vector<pid_t> pids;
  for (int copy = 0; copy < copies; ++copy) {
    pid_t pid = fork();
    if (pid == 0) body(copy);
    pids.push_back(pid);
  }
  return pids;
}

std::string integrity(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  std::string result = "<failed>";
  // SQLite answers a sound database with the single row "ok". The text belongs to the statement,
  // so it is copied into the result before finalize releases it.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

// Every record carries all that its creation wrote; gives the names, in record order.
std::vector<std::string> whole_records(registry::Registry& registry) {
  std::vector<std::string> names;
  // Records are numbered from 1 without gaps, and the first number that does not open ends the
  // walk. A record behind a gap would go unseen, so a caller that knows the total should also
  // check the count.
  for (int32_t n = 1;; ++n) {
    auto record = registry.open_key(store::player_key(n));
    if (!record) break;
    for (const char* v : {"Name", "LevelAdventure", "LevelSpeed", "LevelLogic", "TimeAdventure", "ScoreAdventure",
                          "AdvScore", "EndlScore", "PuzzScore"})
      EXPECT_NE(record->read(v), "") << n << " " << v;
    names.push_back(record->read("Name"));
  }
  return names;
}

// A table as stored, place 0 to 9, each entry whole.
std::vector<int32_t> table_scores(registry::Registry& registry, int game_type) {
  std::vector<int32_t> scores;
  std::string table = std::string(store::kHighScoreKey) + "\\" + std::string(*store::mode_word(game_type)) + " Game\\";
  for (int place = 0; place < 10; ++place) {
    auto entry = registry.open_key(table + std::to_string(place));
    EXPECT_TRUE(entry) << table << place;
    // A missing place has already failed the test; skipping it leaves the list short instead of
    // reading through an empty entry.
    if (!entry) continue;
    EXPECT_NE(entry->read("name"), "");
    scores.push_back(std::stoi(entry->read("score")));
  }
  return scores;
}

TEST(TwoCopies, StoringAtOnceLosesNothing) {
  registry::ScratchFolder folder;
  fs::path file = folder / "registry.sqlite";
  constexpr int kCopies = 2, kRounds = 30;
  // The parent opens the store only after both children have ended, since an SQLite connection
  // must not be carried across a fork.
  for (pid_t pid : start(kCopies, [&](int copy) { play(file, copy, kRounds); })) {
    int status = -1;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  EXPECT_EQ(integrity(file), "ok");
  registry::Registry registry(file);
  auto names = whole_records(registry);
  // A multiset keeps duplicates, so a player stored twice counts as 2 and fails, just as a lost
  // one counts as 0.
  std::multiset<std::string> made(names.begin(), names.end());
  for (int copy = 0; copy < kCopies; ++copy)
    for (int round = 0; round < kRounds; ++round)
      EXPECT_EQ(made.count("copy" + std::to_string(copy) + "-" + std::to_string(round)), 1u);
  EXPECT_EQ(names.size(), size_t{kCopies} * kRounds);

  // Each table holds exactly the ten best scores offered to it: no offer was lost to another.
  for (int t = 0; t < 3; ++t) {
    // Table t was offered rounds t, t + 3 and so on from both copies, 20 scores in all. The best
    // ten are all copy 1's: for t = 0 they run from 200192 (round 27) down to 200003 (round 0).
    std::vector<int32_t> offered;
    for (int copy = 0; copy < kCopies; ++copy)
      for (int round = t; round < kRounds; round += 3) offered.push_back(score_of(copy, round));
    std::sort(offered.rbegin(), offered.rend());
    offered.resize(10);
    EXPECT_EQ(table_scores(registry, t), offered) << t;
  }
}

TEST(TwoCopies, ACopyKilledMidCommandLeavesEveryCommandWholeOrAbsent) {
  registry::ScratchFolder folder;
  fs::path file = folder / "registry.sqlite";
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Copy numbers 0, 1, 10, 11, 20 and 21 keep the player names of the three attempts apart in
    // the one store they share.
    auto pids = start(2, [&](int copy) { play(file, 10 * attempt + copy, -1); });
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * attempt));
    for (pid_t pid : pids) kill(pid, SIGKILL);
    // Reaping both children makes sure they are gone, and their file locks with them, before the
    // store is opened again.
    for (pid_t pid : pids) waitpid(pid, nullptr, 0);
  }
  registry::Registry registry(file);  // recovers what a killed copy left half-written
  EXPECT_EQ(integrity(file), "ok");
  EXPECT_FALSE(whole_records(registry).empty());
  for (int t = 0; t < 3; ++t) {
    // How many rounds were stored depends on when the kill fell, so only the shape is checked: ten
    // whole entries, from best to worst, with ties allowed.
    auto scores = table_scores(registry, t);
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << t;
  }
}

}  // namespace
}  // namespace quelt::channel
