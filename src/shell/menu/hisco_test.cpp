/*
 * Checks the menus' text helpers on regular, short and malformed input: splitting lists, parsing
 * the score reply, shortening names and judging a runtime version.
 */
#include "shell/menu/hisco.h"

#include <gtest/gtest.h>

#include "shell/menu/shown_name.h"
#include "shell/menu/split.h"
#include "shell/runtime_version.h"

namespace quelt::shell {
namespace {

TEST(Split, KeepsEmptyPieces) {
  // The main menu calls front() on the split player list, so empty text must still give one piece.
  EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(split("Anna,Anna,Boris,Clara", ','), (std::vector<std::string>{"Anna", "Anna", "Boris", "Clara"}));
  EXPECT_EQ(split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
}

TEST(ParseHisco, ThreeTablesOfTenEntries) {
  std::vector<std::string> entries;
  // Scores fall from 5500 to 0; entries 11 and 12 must be dropped.
  for (int i = 1; i <= 12; ++i) entries.push_back("Bug" + std::to_string(i) + "," + std::to_string(6000 - 500 * i));
  std::string table;
  for (const std::string& e : entries) table.append(table.empty() ? "" : ";").append(e);
  const ScoreTables t = parse_hisco(table + "|" + table + "|Ann,10");
  ASSERT_EQ(t[0].size(), 10u);
  EXPECT_EQ(t[0][9].name, movie::Value("Bug10"));
  EXPECT_EQ(t[1][0].score, movie::Value("5500"));
  ASSERT_EQ(t[2].size(), 1u);
}

TEST(ParseHisco, ShortAndBrokenRepliesLeaveLinesEmpty) {
  const ScoreTables t = parse_hisco("A,1;B");
  EXPECT_EQ(t[0].size(), 2u);
  EXPECT_TRUE(t[0][1].score.is_undefined());
  EXPECT_TRUE(t[1].empty());
  EXPECT_TRUE(t[2].empty());
  // A name holding the separators splits the reply where they fall.
  const ScoreTables odd = parse_hisco("a,b,5;x|y;z,7");
  // The "|" leaves "a,b,5;x" and "y;z,7", so 5 is dropped and 7 belongs to the second table's
  // second entry.
  EXPECT_EQ(odd[0][0].name, movie::Value("a"));
  EXPECT_EQ(odd[0][0].score, movie::Value("b"));
  EXPECT_EQ(odd[1][1].score, movie::Value("7"));
}

TEST(ShownName, CutsLongNamesByCharacters) {
  // Four letters fit exactly, though they take eight bytes in UTF-8.
  EXPECT_EQ(shown_name("Анна", 4), "Анна");
  EXPECT_EQ(shown_name("Анастасия", 4), "Анас…");
  EXPECT_EQ(shown_name(std::string(5000, 'x'), 3), "xxx…");
}

TEST(RuntimeVersion, OnlyAMajorBelowEightIsTooOld) {
  EXPECT_FALSE(runtime_too_old("LNX 8,0,24,0"));
  // As text "10" sorts before "8", so the major must compare as a number.
  EXPECT_FALSE(runtime_too_old("WIN 10,1,0,0"));
  EXPECT_TRUE(runtime_too_old("WIN 7,0,19,0"));
  // Text without a version is not held too old.
  EXPECT_FALSE(runtime_too_old("garbage"));
  EXPECT_FALSE(runtime_too_old(""));
}

}  // namespace
}  // namespace quelt::shell
