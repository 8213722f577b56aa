/*
 * Runs the registry against real files in a scratch folder, plus one store held in memory, and
 * checks what a caller, a second connection and the file itself then show. Most tests write
 * through one Registry and read back through another on the same path, so that the answer has to
 * come from the file. Damage, foreign tables, old schemas and locks are set up with raw bytes or a
 * plain SQLite connection before the Registry under test opens, because its constructor is where
 * they are dealt with. Standard error is captured around that constructor, since its wording is
 * part of what is checked.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/registry/schema.h"
#include "platform/registry/scratch_folder.h"
#include "platform/registry/transaction.h"

namespace quelt::registry {
namespace {

namespace fs = std::filesystem;

// Sizes the buffer from the file first, so the file must exist: fs::file_size throws when it does
// not. Binary mode keeps comparisons exact to the byte.
std::string contents(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the next line can open the file.
void put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class RegistryTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  // Must stay below `folder`: members are initialised in the order they are declared, and this
  // path is built from it.
  fs::path file = folder / "registry.sqlite";
};

TEST_F(RegistryTest, KeysAndValueNamesMatchWithoutRegardToCase) {
  Registry reg(file);
  EXPECT_FALSE(reg.open_key("Software\\Glimmerfen"));
  Key players = reg.create_key("Software\\Glimmerfen\\Quelt\\Players");
  EXPECT_TRUE(reg.open_key("software\\GLIMMERFEN"));  // parents come with it
  EXPECT_EQ(players.read("Last Player"), "");         // missing reads empty

  players.write("Last player", "Ann");
  EXPECT_EQ(reg.open_key("SOFTWARE\\glimmerfen\\quelt\\players")->read("LAST PLAYER"), "Ann");
  players.write("last PLAYER", "Bob");  // one value, not two
  EXPECT_EQ(players.read("Last Player"), "Bob");
  players.delete_value("Last Player");
  EXPECT_EQ(players.read("Last player"), "");
}

TEST_F(RegistryTest, ValuesComeBackByteForByte) {
  // The last value needs its length spelled out: 3 letters, the NUL and 6 more letters make 10.
  // Without it the string would end at the NUL and the case would test nothing.
  const std::string values[] = {
      "", "a,b;c|d", std::string(100'000, 'x'), "\xff\xfe\x80 not utf-8", "Игрок", std::string("nul\0inside", 10)};
  Registry reg(file);
  Key key = reg.create_key("K");
  const std::string names[] = {"v0", "v1", "v2", "v3", "v4", "v5"};
  const std::string shouted[] = {"V0", "V1", "V2", "V3", "V4", "V5"};
  static_assert(std::size(names) == std::size(values));
  for (size_t i = 0; i < std::size(values); ++i) key.write(names[i], values[i]);
  // A second connection while the first is still open, so the values must have reached the file
  // and cannot come from anything the first one remembers.
  Registry again(file);
  for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(again.open_key("k")->read(shouted[i]), values[i]) << i;
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubkeysButNotItsNamesakes) {
  Registry reg(file);
  reg.create_key("P\\Player 1\\Deep").write("x", "1");
  // "P\Player 1" is also the beginning of the text "P\Player 10", so a delete that matched paths
  // by bare prefix would take this key too.
  reg.create_key("P\\Player 10").write("x", "10");
  reg.delete_key("p\\player 1");
  EXPECT_FALSE(reg.open_key("P\\Player 1"));
  EXPECT_FALSE(reg.open_key("P\\Player 1\\Deep"));
  EXPECT_EQ(reg.open_key("P\\Player 10")->read("x"), "10");
  // Making the key again would bring "1" back if the delete had removed only the key and left its
  // value behind.
  EXPECT_EQ(reg.create_key("P\\Player 1\\Deep").read("x"), "");  // its values went too
}

TEST_F(RegistryTest, ChildrenAreTheKeysRightBelowWithOneValueEach) {
  Registry reg(file);
  reg.create_key("P\\One").write("name", "first");
  reg.create_key("p\\TWO");  // no such value: empty
  // Two levels below P, so it must not be listed, nor may its value stand in for that of "One".
  // "P2" below guards against matching the parent by prefix.
  reg.create_key("P\\One\\Deeper").write("Name", "no child of P");
  reg.create_key("P2\\Three").write("Name", "no child of P");
  reg.create_key("Q").write("Name", "no child either");
  std::vector<std::string> seen;
  for (const auto& child : reg.children("p", "NAME")) {
    seen.push_back(child.name + "=" + child.value);
    EXPECT_EQ(child.key.read("name"), child.value);
  }
  // The registry promises no order for children, so the list is sorted before it is compared.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"One=first", "TWO="}));
  EXPECT_TRUE(reg.children("Q", "Name").empty());
}

TEST_F(RegistryTest, TheStampChangesWithAnotherConnectionsCommitOrARollback) {
  // Both connections are open before the first stamp is taken, so nothing that opening a store
  // does can pass for a change.
  Registry reg(file), other(file);
  const Registry::Stamp start = reg.stamp();
  reg.create_key("Mine").write("v", "1");
  // SQLite's data version moves only for commits made by other connections, which is why a
  // registry's own write leaves the stamp alone.
  EXPECT_EQ(reg.stamp(), start) << "this registry's own writes";
  other.create_key("Theirs").write("v", "1");
  const Registry::Stamp after_theirs = reg.stamp();
  EXPECT_NE(after_theirs, start);
  {
    // Leaving the block without commit() rolls the write back. No other connection has committed
    // here, so it is the count of undone transactions that has to move the stamp.
    Transaction undone(reg);
    reg.create_key("Mine").write("v", "2");
  }
  EXPECT_NE(reg.stamp(), after_theirs);
  const Registry::Stamp after_undo = reg.stamp();
  {
    Transaction done(reg);
    reg.create_key("Mine").write("v", "3");
    done.commit();
  }
  EXPECT_EQ(reg.stamp(), after_undo);
}

TEST_F(RegistryTest, ATransactionLandsWholeOrNotAtAll) {
  Registry reg(file);
  {
    Transaction tx(reg);
    reg.create_key("A").write("one", "1");
    reg.create_key("A").write("two", "2");
  }  // not committed
  EXPECT_FALSE(reg.open_key("A"));
  {
    Transaction tx(reg);
    reg.create_key("A").write("one", "1");
    reg.create_key("A").write("two", "2");
    tx.commit();
  }
  // Opened after the commit on a connection of its own, so it sees only what reached the file.
  Registry again(file);
  EXPECT_EQ(again.open_key("A")->read("two"), "2");
}

// The numbers of the keys a registry has found are kept, and never outlive the keys.
TEST_F(RegistryTest, AKeyUndoneOrRemovedElsewhereIsNotFoundAgain) {
  Registry reg(file), other(file);
  {
    Transaction undone(reg);
    reg.create_key("Made\\Then\\Undone").write("x", "1");
    // Finding the key inside the transaction gives the registry a number to remember. The rollback
    // takes the key away, so a number kept past it would make the checks below find a key that is
    // gone.
    EXPECT_TRUE(reg.open_key("Made\\Then\\Undone"));
  }
  EXPECT_FALSE(reg.open_key("Made\\Then\\Undone"));
  // The parents were made in the same transaction and have to go with it.
  EXPECT_FALSE(reg.open_key("Made"));

  reg.create_key("Theirs\\Soon").write("x", "mine");
  other.delete_key("Theirs");
  EXPECT_FALSE(reg.open_key("Theirs\\Soon"));
  // The key exists again, but as a new row. If `reg` still used the number it remembered from
  // before the delete, its write could miss this key, so the result is read through `other`.
  other.create_key("Theirs\\Soon");
  reg.create_key("Theirs\\Soon").write("x", "again");
  EXPECT_EQ(other.open_key("Theirs\\Soon")->read("x"), "again");
}

TEST(RegistryInMemory, StartsEmptyReachesNoFileAndEmptiesAgain) {
  Registry reg = Registry::in_memory();
  EXPECT_EQ(reg.state(), State::ok);
  reg.create_key("A\\B").write("x", "1");
  EXPECT_EQ(reg.open_key("a\\b")->read("X"), "1");
  reg.clear();
  EXPECT_FALSE(reg.open_key("A"));
  reg.create_key("A\\B").write("y", "2");
  EXPECT_EQ(reg.open_key("A\\B")->read("x"), "");
  // ":memory:" is SQLite's own name for a database without a file. Had it been treated as a path,
  // a file of that name would be in the working folder.
  EXPECT_FALSE(fs::exists(":memory:"));
}

TEST_F(RegistryTest, AFileThatIsNotAStoreIsMovedAsideAndAFreshOneStarted) {
  const std::string junk = "these are somebody's notes, not a store\n";
  put(file, junk);
  // `+=` here appends to a temporary copy of the path, so `file` keeps its value. With ".broken"
  // already taken, the junk has to go to ".broken-2" and leave the earlier file as it was.
  put(fs::path(file) += ".broken", "an earlier casualty");

  testing::internal::CaptureStderr();
  Registry reg(file);
  std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(contents(fs::path(file) += ".broken"), "an earlier casualty");
  EXPECT_EQ(contents(fs::path(file) += ".broken-2"), junk);
  EXPECT_NE(err.find("not a Quelt store"), std::string::npos) << err;
  EXPECT_NE(err.find(".broken-2"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  reg.create_key("A").write("x", "1");
  // The temporary Registry lives until the end of the full expression, which keeps the key taken
  // from it valid for the read.
  EXPECT_EQ(Registry(file).open_key("A")->read("x"), "1");
}

TEST_F(RegistryTest, AnotherProgramsDatabaseIsLeftAlone) {
  {
    Registry mine(file);  // any SQLite file that is not ours
  }
  fs::path other = folder / "other.sqlite";
  fs::copy_file(file, other);
  {
    sqlite3* db = nullptr;
    sqlite3_open(other.c_str(), &db);
    // The copy still has the registry's own tables, so the application id is what marks it as
    // another program's.
    sqlite3_exec(db, "PRAGMA application_id = 7; CREATE TABLE t (x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  std::string before = contents(other);
  testing::internal::CaptureStderr();
  Registry reg(other);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(contents(fs::path(other) += ".broken"), before);
  EXPECT_FALSE(reg.open_key("t"));
}

TEST_F(RegistryTest, AFolderThatCannotBeMadeGivesAnEmptyStoreInMemory) {
  // A plain file where a folder is needed makes the path impossible for every user, even one whom
  // permissions would not stop.
  put(folder / "not-a-folder", "");
  fs::path unreachable = folder / "not-a-folder" / "quelt" / "registry.sqlite";
  testing::internal::CaptureStderr();
  Registry reg(unreachable);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(unreachable.string() + " (its folder cannot be written: Not a directory); nothing of this run "
                                            "will be stored\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(reg.state(), State::none);

  EXPECT_FALSE(reg.open_key("Software"));
  {
    // Transactions have to work on the store in memory too, so that callers need no separate path
    // for it.
    Transaction tx(reg);
    reg.create_key("Software").write("x", "1");
    tx.commit();
  }
  EXPECT_EQ(reg.open_key("Software")->read("x"), "1");
  EXPECT_EQ(contents(folder / "not-a-folder"), "");
}

TEST_F(RegistryTest, TheFoldersItMakesAreTheOwnersAlone) {
  const fs::path made = folder / "share" / "quelt";
  Registry reg(made / "registry.sqlite");
  // Both levels are checked because the registry makes both; the scratch folder above them is not
  // its own work.
  for (const fs::path& f : {folder / "share", made}) {
    const fs::perms p = fs::status(f).permissions();
    // Mode 0700 passes. Mode 0755 would leave 0055 after the mask and fail.
    EXPECT_EQ(p & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << f;
    EXPECT_EQ(p & fs::perms::owner_all, fs::perms::owner_all) << f;
  }
  EXPECT_TRUE(fs::exists(made / "registry.sqlite"));
}

// Runs SQL on the file with a connection of the test's own.
void sql(const fs::path& file, const std::string& statements) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* error = nullptr;
  sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
  // The message is streamed only when the check fails, so a null `error` is never printed;
  // sqlite3_free accepts null as well.
  EXPECT_EQ(error, nullptr) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(RegistryTest, AStoreFromBeforeVersionsWereKeptIsBroughtUpToDate) {
  // The version 1 layout, where each row carries its key's whole path. user_version is not set and
  // so reads as 0, SQLite's default; the application id alone marks the file as a store of ours.
  sql(file, "PRAGMA application_id = " + std::to_string(kApplicationId) +
                ";"
                "CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;"
                "CREATE TABLE key_values (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
                "  data TEXT NOT NULL, PRIMARY KEY (path, name)) WITHOUT ROWID;"
                "INSERT INTO keys VALUES ('Software'), ('Software\\Glimmerfen'), ('Software\\Glimmerfen\\Quelt'),"
                "  ('Software\\Glimmerfen\\Quelt\\Players'), ('Software\\Glimmerfen\\Quelt\\Players\\Player 1');"
                "INSERT INTO key_values VALUES ('Software\\Glimmerfen\\Quelt', 'Sound Volume', '37'),"
                "  ('Software\\Glimmerfen\\Quelt\\Players', 'Last Player', 'Ann'),"
                "  ('Software\\Glimmerfen\\Quelt\\Players\\Player 1', 'Name', 'Ann');");
  testing::internal::CaptureStderr();
  {
    Registry reg(file);
    EXPECT_EQ(reg.state(), State::ok);
    ASSERT_TRUE(reg.open_key("Software\\Glimmerfen\\Quelt\\Players\\Player 1"));
    EXPECT_EQ(reg.open_key("software\\glimmerfen\\quelt")->read("sound volume"), "37");
    EXPECT_EQ(reg.open_key("Software\\Glimmerfen\\Quelt\\Players\\Player 1")->read("Name"), "Ann");
    std::vector<std::string> children;
    for (const auto& child : reg.children("Software\\Glimmerfen\\Quelt", "Last Player"))
      children.push_back(child.name + "=" + child.value);
    EXPECT_EQ(children, std::vector<std::string>{"Players=Ann"});
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Only the newer layout has a `parent` column; against the old table this statement would not
  // even prepare.
  EXPECT_EQ(sqlite3_exec(db, "SELECT parent FROM keys", nullptr, nullptr, nullptr), SQLITE_OK) << "not upgraded";
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
  ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(version, 0), 2);
  // The statement has to be finalized first, as sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(version);
  sqlite3_close(db);
}

TEST_F(RegistryTest, AStoreOfANewerVersionIsReadAndNeverChanged) {
  {
    Registry reg(file);
    reg.create_key("A").write("x", "1");
  }
  sql(file, "PRAGMA user_version = 3");
  // The first start may have left a backup. With it removed, the check at the end shows that
  // opening a newer store makes none.
  fs::remove(fs::path(file) += ".backup");
  const std::string before = contents(file);
  testing::internal::CaptureStderr();
  {
    Registry reg(file);
    EXPECT_EQ(reg.state(), State::read_only);
    EXPECT_EQ(reg.open_key("A")->read("x"), "1");
    reg.create_key("A").write("x", "2");  // for this run only
    EXPECT_EQ(reg.open_key("A")->read("x"), "2");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "quelt: the store " + file.string() +
                     " can only be read (it is of a newer version (3) than this game knows (2)); it is read as it "
                     "stands, and nothing of this run will be stored\n");
  EXPECT_EQ(contents(file), before);
  EXPECT_FALSE(fs::exists(fs::path(file) += ".backup"));
}

TEST_F(RegistryTest, ADamagedStoreOfANewerVersionIsReadAsFarAsItReadsAndNeverRebuilt) {
  {
    Registry reg(file);
    // 200 values of 100 bytes are 20,000 bytes, several pages' worth, so spoiling one page leaves
    // others to read.
    for (int n = 0; n < 200; ++n) reg.create_key("K\\" + std::to_string(n)).write("x", std::string(100, 'x'));
  }
  sql(file, "PRAGMA user_version = 3");
  std::string bytes = contents(file);
  // Overwrites the last 4096 bytes, SQLite's default page size, with the same number of bytes, so
  // the file keeps its length and the rest stays in place.
  bytes.replace(bytes.size() - 4096, 4096, std::string(4096, '\x5a'));
  put(file, bytes);
  testing::internal::CaptureStderr();
  {
    Registry reg(file);
    EXPECT_EQ(reg.state(), State::read_only);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  // Stops before the count of records read, which depends on what the spoiled page held.
  EXPECT_NE(err.find(" is damaged and can only be read (it is of a newer version (3) than this game knows (2)); read "),
            std::string::npos)
      << err;
  EXPECT_EQ(contents(file), bytes);
  EXPECT_FALSE(fs::exists(fs::path(file) += ".broken"));
}

// Another program holds the write lock, as a copy of the game stopped in the middle of a command
// would.
class Locker {
 public:
  explicit Locker(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    // BEGIN IMMEDIATE takes the write lock at once. The row it adds, at the top of the tree
    // (parent 0), stays uncommitted, so a reader must not see it.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE; INSERT INTO keys (parent, name) VALUES (0, 'Uncommitted')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
  }
  // Closing the connection rolls back a transaction still open, so the lock goes with it.
  ~Locker() { sqlite3_close(db_); }
  void let_go() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(RegistryTest, AStoreLockedAtStartIsWaitedForThenReadForTheRun) {
  {
    Registry reg(file);
    reg.create_key("A").write("x", "1");
  }
  // Declared before the registry and so destroyed after it: the lock is held for the registry's
  // whole life.
  Locker locker(file);
  Options options;
  options.lock_wait = std::chrono::milliseconds(400);
  testing::internal::CaptureStderr();
  Registry reg(file, options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "quelt: the store " + file.string() +
                     " is locked by another program; waiting up to 0.4 s for it\nquelt: the store " + file.string() +
                     " can only be read (another program has held it locked for 0.4 s); it is read as it stands, "
                     "and nothing of this run will be stored\n");
  EXPECT_EQ(reg.state(), State::read_only);
  EXPECT_EQ(reg.open_key("A")->read("x"), "1");
  EXPECT_FALSE(reg.open_key("Uncommitted"));
}

TEST_F(RegistryTest, ALockLetGoWithinTheWaitOpensTheStoreAsUsual) {
  Registry(file).create_key("A").write("x", "1");
  Locker locker(file);
  // The lock has to be released from another thread, because the constructor below blocks this one
  // while it waits. 300 ms falls well inside the default wait of 3000 ms.
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    locker.let_go();
  });
  testing::internal::CaptureStderr();
  Registry reg(file);
  const std::string err = testing::internal::GetCapturedStderr();
  // Joined before `locker` goes out of scope, since the thread uses it by reference, and a
  // std::thread destroyed while joinable ends the program.
  later.join();
  EXPECT_EQ(err, "quelt: the store " + file.string() + " is locked by another program; waiting up to 3 s for it\n");
  EXPECT_EQ(reg.state(), State::ok);
  reg.create_key("A").write("x", "2");
  EXPECT_EQ(Registry(file).open_key("A")->read("x"), "2");
}

TEST_F(RegistryTest, EachStartKeepsABackupOfTheStoreAsItWasThen) {
  Registry(file).create_key("A").write("x", "1");
  {
    Registry reg(file);  // its start backs up x = 1
    reg.create_key("A").write("x", "2");
  }
  // Looked for only after the registry has closed, because the backup is made on a thread of its
  // own.
  const fs::path backup = fs::path(file) += ".backup";
  ASSERT_TRUE(fs::exists(backup));
  // A copy is opened, since a start on the backup itself would treat it as a live store and put a
  // further backup beside it.
  fs::path copy = folder / "copy.sqlite";
  fs::copy_file(backup, copy);
  EXPECT_EQ(Registry(copy).open_key("A")->read("x"), "1");
  EXPECT_FALSE(fs::exists(fs::path(backup) += "-new"));
}

TEST(DefaultStoreFile, FollowsXdgDataHomeWhenItIsAbsolute) {
  // Puts an environment variable back as it was when the test ends.
  struct Keep {
    const char* name;
    // Empty when the variable was not set, which is different from set to "". The text is copied
    // because a later setenv may invalidate getenv's pointer.
    std::optional<std::string> was;
    explicit Keep(const char* n) : name(n) {
      if (const char* v = std::getenv(n)) was = v;
    }
    ~Keep() { was ? setenv(name, was->c_str(), 1) : unsetenv(name); }
  } home("HOME"), xdg("XDG_DATA_HOME");

  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(default_store_file(), "/data/quelt/registry.sqlite");
  // A relative path counts as unset, so the result falls back to the folder under HOME.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(default_store_file(), "/home/ann/.local/share/quelt/registry.sqlite");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(default_store_file(), "/home/ann/.local/share/quelt/registry.sqlite");
}

}  // namespace
}  // namespace quelt::registry
