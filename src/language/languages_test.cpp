/*
 * Checks which languages are found in a locale folder, how the environment becomes a list of
 * wanted codes, and which language a run starts in. The first and last tests work on real files in
 * a scratch folder with one sound and one broken catalogue. The environment test needs no files:
 * it passes its own lookup function, so the variables of the machine running it have no effect.
 */
#include "language/languages.h"

#include <gtest/gtest.h>

#include <map>

#include "language/testing/mo_bytes.h"
#include "platform/files/whole_file.h"
#include "platform/registry/scratch_folder.h"

namespace quelt::language {
namespace {

// A locale folder holding a catalogue for English and a broken one for German.
class LocaleFolder {
 public:
  // English has a single text, enough to tell that it loaded; German's file exists but is no .mo
  // file, which is a different case from a language with no folder.
  LocaleFolder() {
    put("en", testing::mo_bytes({testing::header(), {"", "Играть", "", {"Play"}}}));
    put("de", "not a catalogue");
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  void put(const std::string& code, const std::string& bytes) {
    const std::filesystem::path dir = folder_.path() / code / "LC_MESSAGES";
    std::filesystem::create_directories(dir);
    files::write_whole(dir / "quelt.mo", bytes);
  }
  registry::ScratchFolder folder_;
};

TEST(Languages, SpeakRussianAndEachLanguageWhoseCatalogueReads) {
  LocaleFolder folder;
  Languages languages(folder.path());
  EXPECT_TRUE(languages.speaks("ru"));
  EXPECT_EQ(languages.translation("ru"), nullptr) << "Russian is the texts themselves";
  ASSERT_TRUE(languages.speaks("en"));
  EXPECT_EQ(*languages.translation("en")->text("Играть"), "Play");
  // Comparing the pointers shows that both calls return the same object, not two equal readings.
  EXPECT_EQ(languages.translation("en"), languages.translation("en")) << "read once";
  ::testing::internal::CaptureStderr();
  // The complaint is written on the first request for "de" alone, so the capture must begin before
  // it.
  EXPECT_FALSE(languages.speaks("de"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("/de/LC_MESSAGES/quelt.mo cannot be used"),
            std::string::npos);
  // "fr" is a proper code with no file here. The others are refused for their form, even
  // "en/../en", which would lead to the English folder if it were used as a path.
  for (const char* code : {"fr", "", "../en", "en/../en", "en/LC_MESSAGES", "."})
    EXPECT_FALSE(languages.speaks(code)) << code;
  EXPECT_FALSE(Languages().speaks("en")) << "without a locale folder";
}

TEST(Languages, TheDesktopAsksAsGettextReadsItsVariables) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    std::vector<std::string> asked;
  };
  // The first variable set among LC_ALL, LC_MESSAGES and LANG gives the locale, and LANGUAGE
  // replaces it only if that locale is neither empty, "C" nor "POSIX". So "fr:en_GB::pt" over a
  // German LANG yields no German, and en_GB brings "en" in ahead of "pt".
  const Case cases[] = {
      {{}, {}},
      {{{"LANG", "en_US.UTF-8"}}, {"en_US", "en"}},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"en_GB", "en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "en_IE.UTF-8"}}, {"en_IE", "en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en_GB::pt"}}, {"fr", "en_GB", "en", "pt"}},
      {{{"LANG", "C"}, {"LANGUAGE", "en"}}, {}},  // the "C" locale speaks no language
      {{{"LC_ALL", "POSIX"}, {"LANG", "en_US"}}, {}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, {"en"}},
      {{{"LANG", "sr_RS.UTF-8@latin"}}, {"sr_RS@latin", "sr_RS", "sr@latin", "sr"}},
      {{{"LANG", ""}, {"LANGUAGE", "en"}}, {}},
  };
  for (const Case& c : cases) {
    // Gives null for a variable that is not set, as getenv does; a variable set to "" gives an
    // empty string instead, and both must count as unset.
    const auto variable = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    std::string env;
    for (const auto& [k, v] : c.env) env += k + "=" + v + " ";
    EXPECT_EQ(desktop_languages(variable), c.asked) << env;
  }
}

TEST(Languages, ARunStartsInTheLanguageAskedForElseTheStoredElseTheDesktops) {
  LocaleFolder folder;
  Languages languages(folder.path());
  struct Case {
    std::optional<std::string> asked;
    std::string stored;
    std::vector<std::string> desktop;
    std::string starts;
  };
  // The order of preference is asked, stored, desktop. A stored "ru" wins over a desktop that
  // wants English, because Russian is a choice like any other; an empty stored value means that
  // none was made.
  const Case cases[] = {
      {std::nullopt, "", {}, "ru"},
      {std::nullopt, "", {"fr_FR", "fr", "en_GB", "en"}, "en"},
      {std::nullopt, "ru", {"en"}, "ru"},
      {std::nullopt, "en", {}, "en"},
      {std::nullopt, "xx", {"en"}, "en"},  // a stored language without a catalogue is passed over
      {"en", "ru", {}, "en"},
      {"ru", "en", {"en"}, "ru"},
      {"de", "en", {"en"}, "ru"},  // asked for, and not spoken: Russian
  };
  ::testing::internal::CaptureStderr();
  // All cases share one Languages, so the broken German catalogue is read, and complained of, once
  // during this loop; the capture keeps that line out of the test's output.
  for (const Case& c : cases)
    EXPECT_EQ(start_language(languages, c.asked, c.stored, c.desktop), c.starts)
        << c.asked.value_or("-") << " " << c.stored;
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace quelt::language
