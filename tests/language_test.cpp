// The game's languages as a player meets them: the language a run starts in, the options
// screen's choice, which speaks at once and is kept for the next run, the command line's, which
// is kept nowhere, and the desktop's, which quelt-headless never follows.

#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell_scenario.h"

namespace quelt::scenario {
namespace {

using shell::kToMenu;
using shell::store_players;

const std::string kAnna = store_players({"Anna"}, "Anna");

// A desktop that speaks English and nothing else.
const std::vector<std::string> kEnglishDesktop = {"LANGUAGE=en_GB:en", "LC_ALL=en_GB.UTF-8", "LC_MESSAGES=en_GB.UTF-8",
                                                  "LANG=en_GB.UTF-8"};

// The main menu, and what the host says the game speaks.
const std::string kMenuAndLanguage = kAnna + kToMenu + "dump\nsend getLanguage \"\"\nframes 1\n";

// Passing a home makes run() use that folder instead of a fresh one, so successive calls with the
// same home see the store the previous run left. With no language given, no --lang reaches the
// command line.
Transcript run_in(const std::string& script, const DataHome& home, std::optional<std::string> language = {}) {
  Options options;
  options.home = &home;
  options.language = std::move(language);
  return run(script, options);
}

// The stored values named `name`, straight from the store's file.
std::vector<std::string> stored(const DataHome& home, const char* name) {
  // Opened read-only and without the create flag, so a store file that does not exist fails to
  // open and gives an empty list instead of coming into being here.
  sqlite3* db = nullptr;
  std::vector<std::string> values;
  if (sqlite3_open_v2(home.store_file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM key_values WHERE name = ?", -1, &st, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so name must stay
    // valid until the statement is finalized.
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    // One value per matching row, so an ElementsAre with a single value also checks that there is
    // no second row of that name.
    while (sqlite3_step(st) == SQLITE_ROW)
      values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  // SQLite usually hands out a handle even when opening fails, so the close stands outside the
  // success branch. The statement is finalized first, since a connection with a live statement
  // refuses to close.
  sqlite3_close(db);
  return values;
}

TEST(Language, QueltHeadlessSpeaksRussianOnAnEnglishDesktopUnlessAskedForEnglish) {
  Options english_desktop;
  english_desktop.environment = kEnglishDesktop;
  // No home is set in these options, so both runs of this test start from a data folder of their
  // own and the second inherits nothing from the first.
  const Transcript r = run(kMenuAndLanguage, english_desktop);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.shows_button("Играть"));
  EXPECT_EQ(r.var("language"), "ru");

  english_desktop.language = "en";
  const Transcript en = run(kMenuAndLanguage, english_desktop);
  ASSERT_EQ(en.status, 0) << en.errors;
  EXPECT_TRUE(en.shows_button("Play"));
  EXPECT_TRUE(en.shows_text("Welcome, Anna!"));
  EXPECT_FALSE(en.shows_button("Играть"));
  EXPECT_EQ(en.var("language"), "en");
}

TEST(Language, AskedForALanguageWithoutACatalogueSaysSoInOneLineAndSpeaksRussian) {
  Options options;
  options.language = "de";
  const Transcript r = run(kMenuAndLanguage, options);
  ASSERT_EQ(r.status, 0) << r.errors;
  // Compares the whole of standard error, so any further line the program wrote would fail here
  // too.
  EXPECT_EQ(r.errors, "quelt-headless: --lang de: the game has no catalogue of that language and speaks Russian\n");
  EXPECT_TRUE(r.shows_button("Играть"));
  EXPECT_EQ(r.var("language"), "ru");
}

TEST(Language, TheOptionsChoiceSpeaksAtOnceAndIsKeptForTheNextRun) {
  const DataHome home;
  // This run stores the player in home. The later scripts begin at kToMenu without kAnna and build
  // on what it left.
  const Transcript before = run_in(kAnna + kToMenu, home);
  ASSERT_EQ(before.status, 0) << before.errors;
  EXPECT_THAT(stored(home, "Language"), testing::IsEmpty()) << "a store holds no language until one is chosen";

  // The first dump is taken one frame after the choice, still on the options screen, and the
  // second after OK has led back to the menu.
  const auto [r, d] = play(kToMenu +
                               "press \"Настройки\"\nframes 1\npress \"English\"\nframes 1\ndump\n"
                               "press \"OK\"\nframes 1\ndump\n",
                           home);
  ASSERT_TRUE(ran(r, d, 2));
  EXPECT_THAT(commands(r), testing::Contains("setLanguage en"));
  EXPECT_TRUE(shell::shows_text(d[0], "Options")) << "the options screen itself, the frame after the choice";
  EXPECT_TRUE(shell::has_flag(*shell::widget(d[0], "English"), "checked"));
  EXPECT_TRUE(shell::widget(d[1], "High scores")) << "the main menu";
  EXPECT_THAT(stored(home, "Language"), testing::ElementsAre("en"));

  // The next run speaks English from its intro on, and the choice goes back as it came.
  const auto [next, shown] = play(
      "frames 115\ndump\nframes 69\npress \"Options\"\nframes 1\n"
      "press \"Русский\"\nframes 1\ndump\n",
      home);
  // The script dumps at frame 115, during the intro, then waits 69 more: 184 in all, the same wait
  // kToLogicChoice makes before its first press.
  ASSERT_TRUE(ran(next, shown, 2));
  EXPECT_TRUE(shell::shows_text(shown[0], "MADE WITH LOVE"));
  EXPECT_TRUE(shell::shows_text(shown[1], "Настройки"));
  // The new choice replaced the stored value; a second row beside "en" would fail this.
  EXPECT_THAT(stored(home, "Language"), testing::ElementsAre("ru"));
}

TEST(Language, TheCommandLinesLanguageIsKeptNowhere) {
  const DataHome home;
  const Transcript en = run_in(kMenuAndLanguage, home, "en");
  ASSERT_EQ(en.status, 0) << en.errors;
  EXPECT_TRUE(en.shows_button("Play"));
  EXPECT_THAT(stored(home, "Language"), testing::IsEmpty());
  const Transcript after = run_in(kToMenu + "dump\n", home);
  EXPECT_TRUE(after.shows_button("Играть"));
  // Nor does it change a choice the store keeps.
  run_in(kToMenu + "press \"Настройки\"\nframes 1\npress \"English\"\nframes 1\n", home);
  // The store now holds English. The command line's "ru" wins for one run, and the run after it,
  // without a language, is back to the stored choice.
  EXPECT_TRUE(run_in(kToMenu + "dump\n", home, "ru").shows_button("Играть"));
  EXPECT_TRUE(run_in(kToMenu + "dump\n", home).shows_button("Play"));
}

TEST(Language, AStoredLanguageWithoutACatalogueIsPassedOver) {
  const DataHome home;
  // Choosing English once creates the Language row. The UPDATE below changes an existing row and
  // inserts none, so it depends on this run.
  run_in(kAnna + kToMenu + "press \"Настройки\"\nframes 1\npress \"English\"\nframes 1\n", home);
  for (const char* unknown : {"xx", "../en", ""}) {
    sqlite3* db = nullptr;
    sqlite3_open(home.store_file().c_str(), &db);
    const std::string update = std::string("UPDATE key_values SET data = '") + unknown + "' WHERE name = 'Language'";
    EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the game starts, so this connection holds no lock on the store while the child
    // uses it.
    sqlite3_close(db);
    const Transcript r = run_in(kMenuAndLanguage, home);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.shows_button("Играть")) << unknown;
    EXPECT_EQ(r.var("language"), "ru") << unknown;
  }
}

}  // namespace
}  // namespace quelt::scenario
