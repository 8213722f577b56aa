// The shipped tuning texts' values, written out here as the game's design has them, and looked
// up through the catalogue: a value changed in a text is caught, whichever way the text is read.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/catalogue.h"
#include "config/texts.h"
#include "config/transfer.h"

namespace quelt::config {
namespace {

// Runs one embedded text through transfer_string and parse_data, so the values looked up below
// have passed both steps. It takes the accessor itself, adventure_text or endless_text, and calls
// it here.
TuningTable shipped(std::string_view (*bytes)()) {
  TuningTable t;
  parse_data(transfer_string(bytes()), t);
  return t;
}

// Cuts at each `by` and strips leading blanks, so "30, 3" gives "30" and "3"; trailing blanks
// stay. std::getline yields no part after a closing separator and none for an empty text, unlike
// the split in tuning_table.cpp, which gives an empty piece in both cases.
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, by);) {
    const size_t from = part.find_first_not_of(' ');
    // A part of blanks alone becomes "", since substr would throw if given npos.
    parts.push_back(from == std::string::npos ? "" : part.substr(from));
  }
  return parts;
}

// "10" as 10, "missing" as nothing.
std::optional<double> number(const std::string& text) {
  // Only the beginning is compared, so the level 46 entry, which goes on with a note in brackets,
  // counts as missing too. Anything else must start with a number, or std::stod throws and the
  // test fails.
  if (text.rfind("missing", 0) == 0) return std::nullopt;
  return std::stod(text);
}

// "0.1/0.05/0/0" as its four numbers.
std::vector<double> numbers(const std::string& text) {
  // A "0" here and a "0.0" in the shipped text both end as the double 0.0, so the tables can use
  // the shorter form.
  std::vector<double> out;
  for (const auto& n : split(text, '/')) out.push_back(std::stod(n));
  return out;
}

// One stage of the adventure: its levels' probabilities ("a/b/c/d; ..."), bomb factors, web
// chances and time-bar factors ("x, y, ...").
struct Stage {
  // `levels` repeats how many entries each string of the row must have; the test checks this
  // before it looks up a level.
  int stage, levels;
  // `prob` is cut twice, at ";" into levels and at "/" into a level's numbers. The other three are
  // cut at "," with one entry a level.
  const char *prob, *bombs, *web, *tick;
};

// clang-format off
constexpr Stage kAdventure[] = {
    {1, 4, "0.1/0/0/0; 0.2/0/0/0; 0.3/0/0/0; 0.4/0/0/0",
     "30, 3, 2, 2", "0.01, 0.1, 0.2, 0.2", "1.05, 1.1, 1.15, 1.2"},
    {2, 5, "0.1/0.3/0/0; 0.1/0.15/0/0; 0.15/0.15/0/0; 0.2/0.15/0/0; 0.2/0.15/0/0",
     "30, 3, 2, 2, 1", "0.01, 0.1, 0.2, 0.2, 0.2", "1.15, 1.2, 1.25, 1.3, 1.35"},
    {3, 6, "0.1/0.1/0.3/0; 0.1/0.1/0.2/0; 0.1/0.1/0.1/0; 0.15/0.1/0.1/0; 0.15/0.15/0.1/0; 0.2/0.15/0.1/0",
     "10, 4, 3, 2, 2, missing", "0.01, 0.1, 0.3, 0.35, 0.4, 0.4", "1.3, 1.35, 1.4, 1.45, 1.5, 1.55"},
    {4, 7, "0.1/0.05/0.05/0.2; 0.1/0.05/0.05/0.1; 0.1/0.05/0.05/0.1; 0.1/0.05/0.05/0.05; 0.05/0.05/0.05/0.05; 0.1/0.1/0.05/0.1; 0.1/0.1/0.1/0.1",
     "10, 4, 3, 3, 3, 3, 3", "0.01, 0.1, 0.3, 0.35, 0.4, 0.4, 0.45", "1.5, 1.52, 1.54, 1.55, 1.56, 1.58, 1.6"},
    {5, 7, "0.2/0.1/0.1/0.1; 0.1/0.05/0.12/0.1; 0.1/0.05/0.15/0.1; 0.1/0.1/0.18/0.07; 0.1/0.12/0.2/0.02; 0.1/0.15/0.2/0.02; 0.1/0.1/0.15/0.08",
     "10, 4, 3, 3, 3, 3, 2", "0.15, 0.1, 0.3, 0.35, 0.4, 0.4, 0.5", "1.6, 1.62, 1.64, 1.66, 1.68, 1.7, 1.72"},
    {6, 7, "0.1/0.1/0.1/0.1; 0.1/0.12/0.08/0.08; 0.1/0.14/0.06/0.08; 0.1/0.16/0.04/0.08; 0.1/0.18/0.04/0.1; 0.1/0.2/0.04/0.12; 0.1/0.2/0.1/0.12",
     "10, 4, 3, 3, 3, 3, 2", "0.15, 0.3, 0.25, 0.2, 0.2, 0.15, 0.15", "1.7, 1.72, 1.74, 1.76, 1.78, 1.8, 1.82"},
    {7, 7, "0.1/0.1/0.1/0.1; 0.1/0.12/0.1/0.11; 0.1/0.14/0.1/0.12; 0.1/0.16/0.12/0.14; 0.1/0.18/0.13/0.14; 0.1/0.2/0.15/0.16; 0.1/0.2/0.18/0.16",
     "5, 4, 3, 3, 3, 2, 1", "0.15, 0.1, 0.3, 0.35, 0.4, 0.4, 0.5", "1.8, 1.82, 1.84, 1.86, 1.88, 1.9, 1.92"},
    {8, 7, "0.1/0.1/0.1/0.1; 0.1/0.12/0.08/0.08; 0.1/0.14/0.06/0.08; 0.1/0.16/0.04/0.06; 0.1/0.18/0.04/0.05; 0.1/0.2/0.04/0.09; 0.1/0.2/0.1/0.12",
     "10, 4, 3, 3, 3, 3, 2", "0.15, 0.3, 0.25, 0.2, 0.2, 0.15, 0.15", "1.9, 1.92, 1.94, 1.96, 1.98, 2.0, 2.1"},
    {9, 7, "0.1/0.1/0.1/0.1; 0.1/0.12/0.1/0.11; 0.1/0.14/0.1/0.12; 0.1/0.16/0.12/0.14; 0.1/0.18/0.13/0.14; 0.1/0.16/0.15/0.16; 0.1/0.2/0.18/0.16",
     "5, 4, 3, 3, 3, 2, 1", "0.15, 0.1, 0.3, 0.35, 0.4, 0.4, 0.5", "2.0, 2.03, 2.06, 2.1, 2.13, 2.16, 2.19"},
    {10, 7, "0.1/0.1/0.1/0.1; 0.1/0.12/0.08/0.08; 0.1/0.14/0.06/0.08; 0.1/0.16/0.04/0.08; 0.1/0.18/0.04/0.1; 0.1/0.18/0.08/0.12; 0.1/0.2/0.1/0.12",
     "10, 4, 3, 3, 3, 3, 1", "0.15, 0.3, 0.25, 0.2, 0.2, 0.15, 0.15", "2.2, 2.25, 2.3, 2.35, 2.4, 2.45, 2.5"},
};
// clang-format on

// Ten endless levels a row, from level 1.
constexpr const char* kEndlessProb[] = {
    "0.1/0/0/0; 0.2/0/0/0; 0.25/0/0/0; 0.25/0.3/0/0; 0.3/0.3/0/0; 0.2/0.3/0.1/0; 0.3/0.2/0.1/0; 0.2/0.2/0.2/0; "
    "0.2/0.2/0.1/0; 0.2/0.3/0.2/0",
    "0.1/0.2/0.2/0; 0.2/0.2/0.2/0; 0.3/0.2/0.1/0; 0.2/0.2/0.2/0; 0.2/0.3/0.2/0; 0.1/0.05/0.05/0.2; 0.1/0.05/0.05/0.1; "
    "0.1/0.05/0.05/0.1; 0.1/0.05/0.05/0.05; 0.05/0.05/0.05/0.05",
    "0.1/0.1/0.05/0.1; 0.1/0.1/0.1/0.1; 0.2/0.1/0.1/0.1; 0.1/0.05/0.12/0.1; 0.1/0.05/0.15/0.1; 0.1/0.1/0.18/0.07; "
    "0.1/0.12/0.2/0.02; 0.1/0.15/0.2/0.02; 0.1/0.1/0.15/0.08; 0.1/0.1/0.1/0.1",
    "0.1/0.12/0.08/0.08; 0.1/0.14/0.06/0.08; 0.1/0.16/0.04/0.08; 0.1/0.18/0.04/0.1; 0.1/0.2/0.04/0.12; "
    "0.1/0.2/0.1/0.12; 0.1/0.1/0.1/0.1; 0.1/0.12/0.1/0.11; 0.1/0.14/0.1/0.12; 0.1/0.16/0.12/0.14",
    "0.1/0.18/0.13/0.14; 0.1/0.2/0.15/0.16; 0.1/0.2/0.18/0.16; 0.1/0.1/0.1/0.1; 0.1/0.12/0.08/0.08; "
    "0.1/0.14/0.06/0.08; 0.1/0.16/0.04/0.06; 0.1/0.18/0.04/0.05; 0.1/0.2/0.04/0.09; 0.1/0.2/0.1/0.12",
    "0.1/0.1/0.1/0.1; 0.1/0.12/0.1/0.11; 0.1/0.14/0.1/0.12; 0.1/0.16/0.12/0.14; 0.1/0.18/0.13/0.14; "
    "0.1/0.16/0.15/0.16; 0.1/0.2/0.18/0.16; 0.1/0.1/0.1/0.1; 0.1/0.12/0.08/0.08; 0.1/0.14/0.06/0.08",
    "0.1/0.16/0.04/0.08; 0.1/0.18/0.04/0.1; 0.1/0.18/0.08/0.12; 0.1/0.2/0.1/0.12; 0.1/0.1/0.1/0.1; 0.1/0.12/0.1/0.11; "
    "0.1/0.14/0.1/0.12; 0.1/0.16/0.12/0.14; 0.1/0.18/0.13/0.14; 0.1/0.16/0.15/0.16",
    "0.1/0.2/0.18/0.16; 0.1/0.1/0.1/0.1; 0.1/0.12/0.08/0.08; 0.1/0.14/0.06/0.08; 0.1/0.16/0.04/0.08; "
    "0.1/0.18/0.04/0.1; 0.1/0.18/0.08/0.12; 0.1/0.2/0.1/0.12; 0.1/0.18/0.08/0.12; 0.1/0.2/0.1/0.12",
};
// Row r, entry i (both from 0) is level r * 10 + i + 1: the "missing" of row 3, entry 6 is level
// 37, that of row 4, entry 5 is level 46. A note after "missing" must hold no comma, as it would
// be cut into a further entry.
constexpr const char* kEndlessBombs[] = {
    "10, 5, 4, 4, 1, 4, 4, 5, 5, 1",
    "3, 2, 2, 3, 1, 10, 4, 3, 3, 3",
    "3, 3, 10, 4, 3, 3, 3, 3, 2, 10",
    "4, 3, 3, 3, 3, 2, missing, 5, 4, 3",
    "3, 3, 2, 1, 10, missing (\"level_bombs_46_2\" holds 4), 3, 3, 3, 3",
    "2, 5, 4, 3, 3, 3, 2, 1, 10, 4",
    "3, 3, 3, 3, 1, 3, 2, 5, 4, 3",
    "3, 3, 2, 1, 10, 4, 3, 3, 1, 1",
};
// clang-format off
constexpr const char* kEndlessWeb[] = {
    "1, 0.1, 0.2, 0.2, 0.4, 0.2, 0.2, 0.3, 0.3, 0.5",
    "0.2, 0.3, 0.2, 0.3, 0.5, 0.01, 0.1, 0.3, 0.35, 0.4",
    "0.4, 0.45, 0.15, 0.1, 0.3, 0.35, 0.4, 0.4, 0.5, 0.15",
    "0.3, 0.25, 0.2, 0.2, 0.15, 0.15, 0.15, 0.1, 0.3, 0.35",
    "0.4, 0.4, 0.5, 0.15, 0.3, 0.25, 0.2, 0.2, 0.15, 0.15",
    "0.1, 0.3, 0.35, 0.4, 0.4, 0.5, 0.15, 0.3, 0.25, 0.2",
    "0.2, 0.15, 0.15, 0.15, 0.3, 0.25, 0.2, 0.2, 0.15, 0.15",
    "0.1, 0.3, 0.35, 0.4, 0.4, 0.5, 0.15, 0.3, 0.25, 0.35",
};
// clang-format on

TEST(ShippedValues, EveryAdventureLevelAsDesigned) {
  const TuningTable t = shipped(adventure_text);
  for (const Stage& s : kAdventure) {
    const auto prob = split(s.prob, ';'), bombs = split(s.bombs, ','), web = split(s.web, ','),
               tick = split(s.tick, ',');
    // These stop the test instead of going on, since the loop indexes all four lists by level and
    // a shorter one would be read past its end.
    ASSERT_EQ(prob.size(), static_cast<size_t>(s.levels));
    ASSERT_EQ(bombs.size(), prob.size());
    ASSERT_EQ(web.size(), prob.size());
    ASSERT_EQ(tick.size(), prob.size());
    for (int l = 1; l <= s.levels; ++l) {
      // The expectations are the same lines for each level; the trace adds which one failed, such
      // as "level 3-6".
      SCOPED_TRACE("level " + std::to_string(s.stage) + "-" + std::to_string(l));
      const auto i = static_cast<size_t>(l - 1);
      // Doubles are compared exactly: the looked-up numbers and those of std::stod must be the
      // same values, in lists of the same length.
      EXPECT_EQ(adventure::level_prob(t, s.stage, l), numbers(prob[i]));
      // For 3-6 nothing is expected: the text holds no level_bombs_3_6, because that line's key is
      // a second level_bombs_3_5.
      EXPECT_EQ(adventure::level_bombs(t, s.stage, l), number(bombs[i]));
      EXPECT_EQ(adventure::level_web(t, s.stage, l), number(web[i]));
      EXPECT_EQ(adventure::level_tick(t, s.stage, l), number(tick[i]));
      // The expected value is the level's number in its stage, 4 for 7-4, so kAdventure needs no
      // column for it.
      EXPECT_EQ(adventure::level_fon(t, s.stage, l), l);
    }
  }
}

TEST(ShippedValues, EveryEndlessLevelAsDesigned) {
  const TuningTable t = shipped(endless_text);
  // Eight rows of ten make levels 1 to 80. The bound stands for the length of all three endless
  // tables, so a new row is looked up only if it grows too.
  for (size_t row = 0; row < 8; ++row) {
    const auto prob = split(kEndlessProb[row], ';'), bombs = split(kEndlessBombs[row], ','),
               web = split(kEndlessWeb[row], ',');
    ASSERT_EQ(prob.size(), 10u);
    ASSERT_EQ(bombs.size(), 10u);
    ASSERT_EQ(web.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
      const int level = static_cast<int>(row * 10 + i + 1);
      SCOPED_TRACE("level " + std::to_string(level));
      EXPECT_EQ(endless::level_prob(t, level), numbers(prob[i]));
      EXPECT_EQ(endless::level_bombs(t, level), number(bombs[i]));
      EXPECT_EQ(endless::level_web(t, level), number(web[i]));
    }
  }
  // The value is fetched by its literal key, as the lookup for level 46 above is expected to find
  // nothing.
  const movie::Value* unread = t.find("level_bombs_46_2");  // the one key no game reads
  // Stops here on a missing key, before the next lines would follow a null pointer.
  ASSERT_NE(unread, nullptr);
  EXPECT_EQ(unread->number(), 4.0);
}

}  // namespace
}  // namespace quelt::config
