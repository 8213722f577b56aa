#include "store/players.h"

#include <gtest/gtest.h>

#include "platform/registry/transaction.h"
#include "store/store_fixture.h"

namespace quelt::store {
namespace {

class PlayersTest : public StoreTest {
 protected:
  Players& players = store.players();
  std::string listed() { return players.list().text; }
};

TEST_F(PlayersTest, AFirstStartMakesThePlayersKeyAndRecordOne) {
  EXPECT_EQ(players.list().last_player, std::nullopt);
  EXPECT_EQ(players.last(), "undefined");
  EXPECT_TRUE(registry.open_key(kPlayersKey));
  EXPECT_EQ(players.list().last_player, "");

  players.create("Ann");
  const std::pair<const char*, const char*> created[] = {
      {"Name", "Ann"},     {"LevelAdventure", "1"}, {"LevelSpeed", "1"},
      {"LevelLogic", "1"}, {"TimeAdventure", "96"}, {"ScoreAdventure", "0"},
      {"AdvScore", "0"},   {"EndlScore", "0"},      {"PuzzScore", "0"}};
  for (const auto& [name, data] : created) EXPECT_EQ(value(player_key(1), name), data) << name;
  EXPECT_EQ(value(player_key(1), "TimeSpeed"), "");
  EXPECT_EQ(players.last(), "Ann");
}

TEST_F(PlayersTest, ANewRecordGoesAboveTheHighestListedOne) {
  players.create("A");
  listed();
  players.create("B");
  EXPECT_EQ(listed(), "B,A,B");
  players.mark_deleted("B");
  players.create("C");  // B's record lay below the list's top when it was made
  EXPECT_EQ(value(player_key(2), "Name"), "deleted");
  EXPECT_EQ(value(player_key(3), "Name"), "C");
}

TEST_F(PlayersTest, ATakenOverRecordKeepsValuesCreationDoesNotWrite) {
  players.create("A");
  listed();
  players.create("B");
  players.store_mode_value("B", "Bombs", 0, "3");
  players.store_mode_value("B", "Level", 0, "9");
  players.mark_deleted("B");
  EXPECT_EQ(listed(), "B,A");
  players.create("C");
  EXPECT_EQ(value(player_key(2), "Name"), "C");
  EXPECT_EQ(value(player_key(2), "BombsAdventure"), "3");
  EXPECT_EQ(value(player_key(2), "LevelAdventure"), "1");
}

// The list the new number comes from may be stale (another copy of the game added players since,
// or no list was asked for): a record still in use is never overwritten.
TEST_F(PlayersTest, ANewPlayerNeverOverwritesARecordInUse) {
  listed();
  players.create("A");
  players.create("B");  // no list in between
  players.create("C");
  EXPECT_EQ(listed(), "C,A,B,C");
}

TEST_F(PlayersTest, DeletingMarksEveryRecordOfThatNameAndKeepsTheLastPlayer) {
  players.create("A");
  listed();
  players.create("A");
  listed();
  players.create("B");
  players.set_last("A");
  EXPECT_EQ(players.mark_deleted("A"), "A");
  EXPECT_EQ(value(player_key(1), "Name"), "deleted");
  EXPECT_EQ(value(player_key(2), "Name"), "deleted");
  EXPECT_EQ(players.read_mode_value("A", "Level", 0), "");
  EXPECT_EQ(listed(), "A,B");
  EXPECT_EQ(players.last(), "A");
}

TEST_F(PlayersTest, APlayerNamedDeletedIsNeverListed) {
  players.create("deleted");
  EXPECT_EQ(listed(), "deleted");
}

TEST_F(PlayersTest, NamesMatchByteForByteAndTheLastRecordWins) {
  players.create("Ann");
  listed();
  players.create("ann");
  listed();
  players.create("Ann");
  EXPECT_TRUE(players.store_mode_value("Ann", "Time", 1, "50"));
  EXPECT_EQ(value(player_key(3), "TimeSpeed"), "50");
  EXPECT_EQ(value(player_key(1), "TimeSpeed"), "");
  EXPECT_EQ(players.read_mode_value("Ann", "Time", 1), "50");
  EXPECT_EQ(players.read_mode_value("ann", "Time", 1), "");
  EXPECT_FALSE(players.store_value("ANN", "AdvScore", "1"));
  EXPECT_EQ(players.scores("Ann").size(), 2u);
}

TEST_F(PlayersTest, AGameTypeOutsideZeroToTwoIsRefused) {
  players.create("A");
  EXPECT_FALSE(players.store_mode_value("A", "Level", 3, "5"));
  EXPECT_FALSE(players.store_mode_value("A", "Level", -1, "5"));
  EXPECT_EQ(players.read_mode_value("A", "Level", 3), std::nullopt);
  EXPECT_EQ(players.read_mode_value("B", "Level", 3), "");   // refused only once a record matches
  EXPECT_TRUE(players.store_value("A", "PuzzScore", "12"));  // not per mode
}

// Records are found as opening "Players\Player N" for N = 1, 2, ... would find them, whatever
// else lies under the players key.
TEST_F(PlayersTest, RecordsRunFromOneToTheFirstMissingNumber) {
  const auto record = [&](const std::string& child, const std::string& name) {
    registry.create_key(std::string(kPlayersKey) + "\\" + child).write("Name", name);
  };
  record("Player 1", "A");
  record("PLAYER 2", "B");  // key names match in any case
  record("Player 3\\Notes", "not a record");
  record("Player 03", "not a record");
  record("Player +4", "not a record");
  record("Player 5", "past the gap");
  record("Player", "not a record");
  record("Players 6", "not a record");
  Players found(registry);                // the records as a new run reads them
  EXPECT_EQ(found.list().text, ",A,B,");  // record 3 exists as the parent of its subkey, without a name
  EXPECT_TRUE(found.store_value("B", "AdvScore", "7"));
  EXPECT_EQ(value(player_key(2), "AdvScore"), "7");
  EXPECT_FALSE(found.store_value("past the gap", "AdvScore", "7"));
}

// The names are read once and kept; what another copy of the game writes, or a command that did
// not land, is never missed.
TEST_F(PlayersTest, WhatAnotherCopyWroteOrARollbackUndidIsSeen) {
  players.create("A");
  EXPECT_EQ(listed(), "A,A");
  registry::Registry other_file(folder / "registry.sqlite");
  Players other(other_file);
  other.list();
  other.create("B");
  other.mark_deleted("A");
  EXPECT_EQ(listed(), "B,B");
  {
    registry::Transaction undone(registry);
    players.create("C");
    players.mark_deleted("B");
    EXPECT_EQ(listed(), "C,C");
  }
  EXPECT_EQ(listed(), "B,B");
  EXPECT_EQ(players.read_mode_value("B", "Level", 0), "1");
}

// A new record that fills a gap joins the records past it to the list.
TEST_F(PlayersTest, ANewRecordInAGapBringsBackTheRecordsBeyond) {
  registry.create_key(player_key(2)).write("Name", "Beyond");
  EXPECT_EQ(listed(), "");
  players.create("A");
  EXPECT_EQ(listed(), "A,A,Beyond");
}

}  // namespace
}  // namespace quelt::store
