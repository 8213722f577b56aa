/*
 * Pins the embedded tuning texts down to their bytes. One test compares them with the data files
 * on disk; the others check line ends and line syntax, the order and number of the keys, and
 * single lines whose exact spelling matters. The helpers cut a text into lines, then data lines,
 * then keys, without transfer_string or parse_data, so a failure here points to the text and not
 * to its readers.
 */
#include "config/texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace quelt::config {
namespace {

using ::testing::ElementsAreArray;

// Cuts at CR LF only. A text that ended in CR LF would give a last empty line, which the format
// test rejects.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find("\r\n", start);
    // For the last line `end` is npos; npos - start still exceeds what is left, and substr clips
    // it to the end of the text.
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 2;
  }
}

// front() needs a non-empty line, so this relies on texts without empty lines, which
// KeepTheFileFormat asserts.
std::vector<std::string> data_lines(std::string_view text) {
  std::vector<std::string> data;
  for (const std::string& line : lines_of(text))
    if (line.front() != '/') data.push_back(line);
  return data;
}

// Repeated keys stay in the list, in file order: the tests compare both the sequence and, through
// distinct, the number of different keys.
std::vector<std::string> keys_of(std::string_view text) {
  std::vector<std::string> keys;
  for (const std::string& line : data_lines(text)) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

std::size_t distinct(const std::vector<std::string>& keys) {
  return std::set<std::string>(keys.begin(), keys.end()).size();
}

bool has_line(std::string_view text, const std::string& line) {
  for (const std::string& l : lines_of(text))
    if (l == line) return true;
  return false;
}

// Levels in stages 1 to 10, 64 in all, kept apart from the table in stages.cpp so that the
// expected keys do not depend on it.
constexpr int kStageSizes[] = {4, 5, 6, 7, 7, 7, 7, 7, 7, 7};

TEST(ShippedTexts, GoToTheirRootVariablesInOrder) {
  ASSERT_EQ(kShippedTexts.size(), 3u);
  EXPECT_EQ(kShippedTexts[0].variable, "AdventureVars");
  EXPECT_EQ(kShippedTexts[0].bytes(), adventure_text());
  EXPECT_EQ(kShippedTexts[1].variable, "EndlessVars");
  EXPECT_EQ(kShippedTexts[1].bytes(), endless_text());
  EXPECT_EQ(kShippedTexts[2].variable, "VolumeVars");
  EXPECT_EQ(kShippedTexts[2].bytes(), volume_text());
}

TEST(ShippedTexts, EmbeddedBytesAreTheDataFilesUnchanged) {
  for (const char* name : {"adventure.txt", "endless.txt", "volume.txt"}) {
    // Binary mode keeps CR LF as two bytes on platforms whose text mode would turn it into one.
    std::ifstream in(std::string(QUELT_CONFIG_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    in.seekg(0, std::ios::end);
    std::string file(static_cast<std::size_t>(in.tellg()), '\0');
    // The size was taken from the position at the end, so the stream must go back to the start
    // before the read.
    in.seekg(0);
    in.read(file.data(), static_cast<std::streamsize>(file.size()));
    // The first letter is enough to pick the text, as the three names begin differently.
    std::string_view embedded = name[0] == 'a' ? adventure_text() : name[0] == 'e' ? endless_text() : volume_text();
    EXPECT_EQ(embedded, file) << name;
  }
}

TEST(ShippedTexts, KeepTheFileFormat) {
  // An item is any run of digits and points, so the date 12.03.2006 passes though it is no number.
  // Blanks, signs and empty items do not.
  const std::regex data_line(R"([A-Za-z0-9_]+=[0-9.]+(,[0-9.]+)*)");
  for (const ShippedText& shipped : kShippedTexts) {
    std::string_view text = shipped.bytes();
    SCOPED_TRACE(std::string(shipped.variable));
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n') << "no line end after the last line";
    // Looks both ways, from LF back to CR and from CR on to LF, so neither can stand alone.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
      }
      if (text[i] == '\r') {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
      }
    }
    int comments = 0;
    for (const std::string& line : lines_of(text)) {
      // Stops the test before front() would be called on an empty line.
      ASSERT_FALSE(line.empty()) << "empty line";
      if (line.front() == '/') {
        // A single slash would already make a comment for transfer_string; the shipped files are
        // held to two.
        EXPECT_EQ(line.rfind("//", 0), 0u) << line;
        ++comments;
      } else {
        EXPECT_TRUE(std::regex_match(line, data_line)) << line;
      }
    }
    EXPECT_GT(comments, 0);
    EXPECT_NE(data_lines(text).back(), "") << "the last line is data";
  }
}

TEST(ShippedTexts, CommentsAreRussianInCodePage1251) {
  // "Квельт" in code page 1251; the same word in UTF-8 would start with 0xD0.
  const std::string word = "\xCA\xE2\xE5\xEB\xFC\xF2";
  // Only the first line of each text is searched for the word.
  for (const ShippedText& shipped : kShippedTexts)
    EXPECT_NE(lines_of(shipped.bytes()).front().find(word), std::string::npos) << shipped.variable;
}

TEST(ShippedTexts, AdventureKeysInFileOrder) {
  std::vector<std::string> expected = {"rainbow_lev", "universal_lev", "destroyer_lev", "data", "start_level"};
  auto per_level = [&](const std::string& prefix) {
    for (int s = 1; s <= 10; ++s)
      for (int l = 1; l <= kStageSizes[s - 1]; ++l) {
        // The bomb key of level 3-6 was written as a second "level_bombs_3_5".
        int written = prefix == "level_bombs_" && s == 3 && l == 6 ? 5 : l;
        expected.push_back(prefix + std::to_string(s) + "_" + std::to_string(written));
      }
  };
  per_level("level_fon_");
  per_level("level_prob_");
  per_level("level_bombs_");
  expected.push_back("base_web");
  per_level("level_web_");
  per_level("level_tick_");

  std::vector<std::string> keys = keys_of(adventure_text());
  EXPECT_THAT(keys, ElementsAreArray(expected));
  // Five single keys, five groups of 64 and base_web: 5 + 5 * 64 + 1 = 326. The second
  // level_bombs_3_5 leaves 325 different ones.
  EXPECT_EQ(keys.size(), 326u);
  EXPECT_EQ(distinct(keys), 325u);
}

TEST(ShippedTexts, EndlessKeysInFileOrder) {
  std::vector<std::string> expected = {"rainbow_lev", "universal_lev", "destroyer_lev", "data", "start_level"};
  for (int n = 1; n <= 80; ++n) expected.push_back("level_prob_" + std::to_string(n));
  for (int n = 1; n <= 80; ++n) {
    // The text has no bomb line for level 37, and the one for level 46 carries a longer key.
    if (n == 37) continue;
    expected.push_back(n == 46 ? "level_bombs_46_2" : "level_bombs_" + std::to_string(n));
  }
  expected.push_back("base_web");
  for (int n = 1; n <= 80; ++n) expected.push_back("level_web_" + std::to_string(n));

  std::vector<std::string> keys = keys_of(endless_text());
  EXPECT_THAT(keys, ElementsAreArray(expected));
  // 5 + 80 + 79 + 1 + 80 = 245, with no key repeated.
  EXPECT_EQ(distinct(keys), 245u);
}

TEST(ShippedTexts, VolumeKeysInFileOrderAllAtFullLoudness) {
  const std::vector<std::string> cues = {
      "Music_Menu",  "Music_1",     "Music_2",        "Music_3",      "Music_map",      "time_alert",
      "chainblow_1", "chainblow_2", "chainblow_3",    "bomb_1",       "bomb_2",         "bomb_3",
      "bomb_4",      "bomb_5",      "destroyer_blow", "button_click", "button_over",    "combo_1",
      "combo_2",     "combo_3",     "rainbow_fly",    "power_pump",   "level_complete", "level_start",
      "bugs_hit_1",  "bugs_hit_2",  "bugs_hit_3",     "lock",         "bad_move",       "go",
      "level_up",    "pop",         "show_menu",      "power_start"};
  std::vector<std::string> expected;
  expected.reserve(cues.size());
  for (const std::string& cue : cues) expected.push_back(cue + "_vol=100");
  // Whole lines are compared, so this fixes the order of the cues and each value of 100 together.
  EXPECT_THAT(data_lines(volume_text()), ElementsAreArray(expected));
}

TEST(ShippedTexts, PeculiarLinesAreWrittenAsShipped) {
  std::string_view adv = adventure_text();
  std::string_view endl = endless_text();
  std::vector<std::string> adv_lines = lines_of(adv);
  // One line stands for 3-5 and one for 3-6. Both hold 2, so the later one overriding the earlier
  // in parse_data changes nothing.
  EXPECT_EQ(std::count(adv_lines.begin(), adv_lines.end(), "level_bombs_3_5=2"), 2);
  EXPECT_TRUE(has_line(adv, "data=12.03.2006"));
  EXPECT_TRUE(has_line(endl, "data=12.03.2006"));
  EXPECT_TRUE(has_line(endl, "level_bombs_46_2=4"));
  EXPECT_TRUE(has_line(adv, "level_prob_2_1=0.1,0.3,0.0,0.0"));
  EXPECT_TRUE(has_line(adv, "level_prob_1_1=0.1,0.0,0.0,0.0"));
  EXPECT_TRUE(has_line(adv, "level_tick_8_6=2.0"));
  EXPECT_TRUE(has_line(endl, "level_web_1=1"));
  // Zeros are always written with a point.
  const std::regex bare_zero("[=,]0(,|$)");
  // The pattern finds an item that is just "0", as in "a=0,1". It passes "0.0", where a point
  // follows the zero, and "10", where a digit stands before it.
  for (std::string_view text : {adv, endl})
    for (const std::string& line : data_lines(text)) EXPECT_FALSE(std::regex_search(line, bare_zero)) << line;
}

}  // namespace
}  // namespace quelt::config
