/*
 * Exercises reading and offering scores against the registry contents they leave behind. Fixture
 * tests change the store through offer or by editing keys directly, then compare the returned text
 * or the raw entries. A first read creates the default tables, so tests that damage an entry call
 * read_text or offer beforehand. The sort is also checked alone, without a store.
 */
#include "store/high_scores.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace quelt::store {
namespace {

// Indexed by game type, so the order must match mode_word: 0 Adventure, 1 Speed, 2 Logic.
const std::string kTables[] = {std::string(kHighScoreKey) + "\\Adventure Game",
                               std::string(kHighScoreKey) + "\\Speed Game",
                               std::string(kHighScoreKey) + "\\Logic Game"};

class HighScoresTest : public StoreTest {
 protected:
  HighScores& scores = store.high_scores();
  // A table as stored: "name,score" of places 0 to 9.
  std::vector<std::string> stored(int table) {
    std::vector<std::string> entries;
    for (int place = 0; place < 10; ++place) {
      std::string key = kTables[table] + "\\" + std::to_string(place);
      entries.push_back(value(key, "name") + "," + value(key, "score"));
    }
    return entries;
  }
  const std::vector<std::string> stored_defaults = {"Bug1,5000", "Bug2,4500", "Bug3,4000", "Bug4,3500", "Bug5,3000",
                                                    "Bug6,2500", "Bug7,2000", "Bug8,1500", "Bug9,1000", "Bug10,500"};
};

TEST_F(HighScoresTest, AnEmptyStoreGetsTheDefaultTablesThreeTimes) {
  std::string table;
  for (const auto& e : stored_defaults) table += (table.empty() ? "" : ";") + e;
  EXPECT_EQ(scores.read_text(), table + "|" + table + "|" + table);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(stored(t), stored_defaults) << t;
}

TEST_F(HighScoresTest, AScoreEntersWhenItBeatsTheLowestAndSitsBelowItsEquals) {
  struct Case {
    int32_t score;
    std::vector<std::string> adventure;
  };
  auto with = [&](std::initializer_list<std::pair<int, std::string>> changes) {
    auto t = stored_defaults;
    for (const auto& [place, entry] : changes) t[static_cast<size_t>(place)] = entry;
    return t;
  };
  // Only a score strictly above the lowest enters: 500 ties Bug10 and is dropped, 501 replaces it.
  // 5000 takes place 9, then the sort lifts it to place 1, below Bug1, because equal scores are
  // not swapped.
  const Case cases[] = {
      {500, stored_defaults},
      {501, with({{9, "Ann,501"}})},
      {5000,
       {"Bug1,5000", "Ann,5000", "Bug2,4500", "Bug3,4000", "Bug4,3500", "Bug5,3000", "Bug6,2500", "Bug7,2000",
        "Bug8,1500", "Bug9,1000"}},
      {-7, stored_defaults},
  };
  for (const auto& c : cases) {
    // Clears the previous case's result; offer's own read then recreates the defaults.
    registry.delete_key(kHighScoreKey);
    EXPECT_TRUE(scores.offer(0, "Ann", c.score));
    EXPECT_EQ(stored(0), c.adventure) << c.score;
    EXPECT_EQ(stored(1), stored_defaults);
  }
}

TEST_F(HighScoresTest, OnlyTheTableOfTheGameTypeIsWrittenBack) {
  scores.read_text();
  registry.open_key(kTables[0] + "\\0")->write("score", "4800");  // out of order, left so
  EXPECT_TRUE(scores.offer(1, "Ann", 9999));
  EXPECT_EQ(stored(1)[0], "Ann,9999");
  EXPECT_EQ(stored(1)[9], "Bug9,1000");
  EXPECT_EQ(stored(0)[0], "Bug1,4800");
  EXPECT_EQ(stored(2), stored_defaults);
}

TEST_F(HighScoresTest, AMissingScoreReadsAsNoughtAndIsTheFirstToGo) {
  scores.read_text();
  registry.open_key(kTables[2] + "\\4")->delete_value("score");
  EXPECT_NE(scores.read_text()->find("Bug5,0;Bug6"), std::string::npos);
  // Bug5 at 0 sorts to place 9 and loses to 1, while Bug6 moves up to place 4.
  EXPECT_TRUE(scores.offer(2, "Ann", 1));
  auto logic = stored(2);
  EXPECT_EQ(logic[4], "Bug6,2500");
  EXPECT_EQ(logic[9], "Ann,1");
  EXPECT_EQ(std::count(logic.begin(), logic.end(), "Bug5,0"), 0);
}

TEST_F(HighScoresTest, AMissingEntryIsRecreatedAtItsOwnPlace) {
  scores.offer(2, "Ann", 4200);  // Bug4 is now at place 4
  // Place 3 held Bug3,4000 after the shift; its default is Bug4 with 5000 - 500 * 3 = 3500, so
  // Bug4 appears twice.
  registry.delete_key(kTables[2] + "\\3");
  std::string text = *scores.read_text();
  EXPECT_NE(text.find("|Bug1,5000;Bug2,4500;Ann,4200;Bug4,3500;Bug4,3500;Bug5"), std::string::npos) << text;
  EXPECT_EQ(value(kTables[2] + "\\3", "name"), "Bug4");
}

TEST_F(HighScoresTest, StoredScoresThatAreNotNumbersStopTheCommand) {
  scores.read_text();
  for (const char* bad : {"12abc", "1.5", " 3", "0x10", "99999999999"}) {
    registry.open_key(kTables[1] + "\\2")->write("score", bad);
    EXPECT_EQ(scores.read_text(), std::nullopt) << bad;
    // The bad score is in table 1, yet an offer to table 0 fails too, because all three are parsed
    // before the write-back.
    EXPECT_FALSE(scores.offer(0, "Ann", 9000)) << bad;
    EXPECT_EQ(stored(0), stored_defaults);
  }
}

// The read comes before the game type check, so even a refused offer fills in the defaults.
TEST_F(HighScoresTest, AGameTypeOutsideZeroToTwoIsRefusedAfterTheRead) {
  EXPECT_FALSE(scores.offer(3, "Ann", 9000));
  for (int t = 0; t < 3; ++t) EXPECT_EQ(stored(t), stored_defaults);
}

TEST(SortTable, DescendingWithEqualScoresKeepingTheirOrder) {
  ScoreTable t;
  // The 3s belong to b, d and f, and must come out in that order after g.
  const int32_t scores[] = {1, 3, 2, 3, 0, 3, 9, 1, 1, 2};
  for (size_t i = 0; i < t.size(); ++i) t[i] = {std::string(1, static_cast<char>('a' + i)), scores[i]};
  sort_table(t);
  std::string order;
  for (const auto& e : t) order += e.name;
  EXPECT_EQ(order, "gbdfcjahie");
}

}  // namespace
}  // namespace quelt::store
