/*
 * Checks transfer_string first on small made-up texts, one rule or edge case each, and then on the
 * shipped texts. For those it compares the beginning and end of the result and counts the pieces,
 * which shows a lost or added line without repeating the whole text.
 */
#include "config/transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/texts.h"

namespace quelt::config {
namespace {

// `name` is printed when a case fails; `text` goes in and `transfer` is the exact string expected
// back.
struct Case {
  const char* name;
  std::string text;
  std::string transfer;
};

TEST(TransferString, JoinsDataLinesAndDropsComments) {
  const Case cases[] = {
      {"empty text", "", ""},
      {"only comments", "//a\r\n//b\r\n/c", ""},
      {"comments around data leave no stray bar", "//x\r\na=1\r\n//y\r\nb=2\r\n//z", "a=1|b=2"},
      {"last line without line end", "a=1\r\nb=2", "a=1|b=2"},
      {"line end after the last line", "a=1\r\nb=2\r\n", "a=1|b=2"},
      {"a comment of digits only", "//15\r\na=1", "a=1"},
      {"one slash is enough for a comment", "/a=1\r\nb=2", "b=2"},
      {"a blank before the slash makes data", " //a\r\nb=2", " //a|b=2"},
      {"trailing blanks stay", "a=1  \r\nb=2", "a=1  |b=2"},
      {"empty lines are skipped", "\r\na=1\r\n\r\n\r\nb=2\r\n\r\n", "a=1|b=2"},
      {"bare LF ends a line too", "a=1\nb=2\n//c", "a=1|b=2"},
      {"8-bit bytes in a comment", "//\xCA\xE2\xE5\xEB\xFC\xF2\r\na=1", "a=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(transfer_string(c.text), c.transfer) << c.name;
}

TEST(TransferString, ShippedTextsBeginAndEndAsWritten) {
  std::string adv = transfer_string(adventure_text());
  std::string endl = transfer_string(endless_text());
  std::string vol = transfer_string(volume_text());

  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with".
  EXPECT_EQ(adv.rfind("rainbow_lev=5|universal_lev=10|destroyer_lev=16|data=12.03.2006|"
                      "start_level=1|level_fon_1_1=1|",
                      0),
            0u);
  EXPECT_TRUE(adv.ends_with("|level_tick_10_6=2.45|level_tick_10_7=2.5"));
  EXPECT_EQ(endl.rfind("rainbow_lev=4|universal_lev=6|destroyer_lev=16|data=12.03.2006|"
                       "start_level=1|level_prob_1=0.1,0.0,0.0,0.0|",
                       0),
            0u);
  EXPECT_TRUE(endl.ends_with("|level_web_79=0.25|level_web_80=0.35"));
  EXPECT_EQ(vol.rfind("Music_Menu_vol=100|Music_1_vol=100|", 0), 0u);
  EXPECT_TRUE(vol.ends_with("|show_menu_vol=100|power_start_vol=100"));

  const std::pair<const std::string*, long> pieces[] = {{&adv, 326}, {&endl, 245}, {&vol, 34}};
  for (auto [transfer, count] : pieces) {
    // n pieces are joined by n - 1 bars, hence the + 1. The 326 includes both level_bombs_3_5
    // lines, since repeated keys are merged only later, in parse_data.
    EXPECT_EQ(std::count(transfer->begin(), transfer->end(), '|') + 1, count);
    EXPECT_EQ(transfer->find("||"), std::string::npos);
    // Bytes from 0x80 up fail whether char is signed (negative, so not above ' ') or unsigned (not
    // below 0x7f).
    EXPECT_TRUE(std::all_of(transfer->begin(), transfer->end(), [](char c) { return c > ' ' && c < 0x7f; }))
        << "plain ASCII, no line ends";
  }
}

}  // namespace
}  // namespace quelt::config
