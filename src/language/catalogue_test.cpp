/*
 * Checks catalogue reading on .mo files built in memory from lists of entries. The tests share one
 * small sound list and alter it, adding flawed entries, spoiling the plural rule or overwriting
 * single bytes, then look at what the lookups give, how many texts were refused and which reason
 * was reported. Flaws in one text must cost that text alone, while flaws in the file as a whole
 * must yield no catalogue.
 */
#include "language/catalogue.h"

#include <gtest/gtest.h>

#include "language/testing/mo_bytes.h"

namespace quelt::language {
namespace {

using testing::header;
using testing::mo_bytes;

// Reads as "en" and drops the error text; a test that needs the reason calls Catalogue::read
// itself.
std::shared_ptr<const Catalogue> read(const std::string& bytes, size_t* refused = nullptr) {
  std::string error;
  size_t left_out = 0;
  auto c = Catalogue::read("en", bytes, error, left_out);
  if (refused) *refused = left_out;
  return c;
}

const std::vector<MoEntry> kEnglish = {
    header(),
    {"", "Играть", "", {"Play"}},
    {"", "Добро пожаловать, %s!", "", {"Welcome, %s!"}},
    {"", "набрано %d очков", "набрано %d очков", {"scored %d point", "scored %d points"}},
};

TEST(Catalogue, GivesEachTextItsTranslationAndEachNumberItsForm) {
  // A .mo file may be written in either byte order, and both must give the same answers.
  for (const bool big_endian : {false, true}) {
    const auto c = read(mo_bytes(kEnglish, big_endian));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->language(), "en");
    EXPECT_EQ(*c->text("Играть"), "Play");
    EXPECT_EQ(*c->text("Добро пожаловать, %s!"), "Welcome, %s!");
    EXPECT_EQ(c->text("Выход"), nullptr);
    EXPECT_EQ(*c->plural("набрано %d очков", "набрано %d очков", 1), "scored %d point");
    // Zero takes the second form in English, as 2 would, so the choice is not simply "one or
    // fewer".
    EXPECT_EQ(*c->plural("набрано %d очков", "набрано %d очков", 0), "scored %d points");
    EXPECT_EQ(c->plural("набрано %d очков", "другое", 1), nullptr) << "the Russian plural changed since";
    EXPECT_EQ(c->text("набрано %d очков"), nullptr) << "a text with forms is asked for with its number";
    EXPECT_EQ(c->plural("Играть", "", 2), nullptr) << "a text without forms has none to give";
  }
}

TEST(Catalogue, LeavesOutEveryTextWhoseTranslationDoesNotReadAndKeepsTheRest) {
  struct Case {
    const char* what;
    MoEntry entry;
  };
  // Each entry has a flaw that gets it refused, so the refused count must equal the number of
  // cases. The first four single-form flaws differ in kind: an argument missing, an argument of
  // another type, numbered and unnumbered placeholders mixed, and a cut UTF-8 sequence.
  const Case cases[] = {
      {"an argument lost", {"", "Уровень %s", "", {"Level"}}},
      {"a name taken as a number", {"", "Привет, %s", "", {"Hello, %d"}}},
      {"placeholders that contradict each other", {"", "Очки %d", "", {"%1$d and %d"}}},
      {"broken UTF-8", {"", "Меню", "", {"Men\xc3"}}},
      {"an empty translation", {"", "Назад", "", {""}}},
      {"forms for a text without them", {"", "Рекорды", "", {"Record", "Records"}}},
      {"one form short", {"", "%d жук", "%d жуков", {"%d bug"}}},
      {"a form that loses the number", {"", "%d очко", "%d очков", {"%d point", "points"}}},
  };
  // The flawed entries join the sound ones, so the last check can show that a sound text survives
  // beside them.
  std::vector<MoEntry> entries = kEnglish;
  for (const Case& c : cases) entries.push_back(c.entry);
  size_t refused = 0;
  const auto c = read(mo_bytes(entries), &refused);
  ASSERT_TRUE(c);
  EXPECT_EQ(refused, std::size(cases));
  for (const Case& k : cases) {
    EXPECT_EQ(c->text(k.entry.original), nullptr) << k.what;
    // For entries without a plural this passes an empty one, which plural() must also answer with
    // null.
    EXPECT_EQ(c->plural(k.entry.original, k.entry.plural, 1), nullptr) << k.what;
  }
  EXPECT_EQ(*c->text("Играть"), "Play");
}

TEST(Catalogue, WithoutAPluralRuleThatReadsShowsNoFormButEveryOtherText) {
  std::vector<MoEntry> entries = kEnglish;
  // The expression breaks off after "!=", so the rule does not parse and the entry with forms is
  // left out, while single texts stay.
  entries[0] = header("nplurals=2; plural=(n !=;");
  const auto c = read(mo_bytes(entries));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->plural("набрано %d очков", "набрано %d очков", 1), nullptr);
  EXPECT_EQ(*c->text("Играть"), "Play");
  entries.erase(entries.begin());  // no header at all: English's rule
  EXPECT_EQ(*read(mo_bytes(entries))->plural("набрано %d очков", "набрано %d очков", 2), "scored %d points");
}

TEST(Catalogue, RefusesWhatIsNoCatalogueOrNotUtf8) {
  const std::string good = mo_bytes(kEnglish);
  // In a little-endian file the magic is bytes 0 to 3, the revision 4 to 7 with its major half in
  // 6 and 7, and the number of texts 8 to 11. Byte 11 is the count's highest, so 0x7f there makes
  // it over two thousand million.
  std::string wrong_magic = good, later_revision = good, past_the_end = good;
  wrong_magic[0] = 'x';
  later_revision[6] = 2;      // major revision 2
  past_the_end[11] = '\x7f';  // many more texts than the file holds
  std::string text_past_the_end = good;
  // The table of originals follows the 28-byte header, 8 bytes to a text: length, then offset.
  // Skipping one text and one length, then 3 bytes, reaches byte 43, the highest of the second
  // offset.
  text_past_the_end[28 + 8 + 4 + 3] = '\x7f';  // the second text's offset far beyond the end
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"nothing", "", "too short"},
      {"the wrong magic", wrong_magic, "magic"},
      {"a later revision", later_revision, "revision 2"},
      {"a table past the end", past_the_end, "tables reach past"},
      {"a text past the end", text_past_the_end, "reaches past"},
      {"the bytes cut short", good.substr(0, good.size() / 2), "past"},
      {"another character set", mo_bytes({header("nplurals=2; plural=(n != 1);", "KOI8-R")}), "KOI8-R"},
  };
  // Matching part of the message shows that each file fails for its own reason and not for an
  // earlier one.
  for (const Case& c : cases) {
    std::string error;
    size_t refused = 0;
    EXPECT_EQ(Catalogue::read("en", c.bytes, error, refused), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace quelt::language
