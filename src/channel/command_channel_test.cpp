/*
 * Drives the channel as the movie does, by command name and argument text, and checks the replies,
 * the stored values and the calls that reach the sound bank. Most tests use the fixture's rig,
 * which has a fresh store for each test; send() returns only the replies written since the last
 * take, and value() reads the registry directly, past the channel. Commands build on what earlier
 * ones in the same test stored or made current, so their order matters.
 */
#include "channel/command_channel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "channel/channel_fixture.h"
#include "language/testing/mo_bytes.h"
#include "platform/files/whole_file.h"

namespace quelt::channel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ChannelTest, UndefinedAndNaNArgumentsDropTheWholeCommand) {
  // The player gives the dropped commands something to change: without the check, getLevel would
  // reply and setPlayer would replace A.
  send("newPlayer", "A");
  for (const char* dropped : {"undefined", "NaN"}) {
    EXPECT_THAT(send("getLevel", dropped), IsEmpty());
    send("Exit", dropped);
    send("setPlayer", dropped);
    send("menuExit", dropped);
    send("Play", dropped);
  }
  EXPECT_EQ(rig.exits, 0);
  EXPECT_EQ(channel.current_player(), "A");
  EXPECT_FALSE(channel.windowed_request());
  EXPECT_THAT(rig.sounds.calls, IsEmpty());
  // Only the exact texts are dropped.
  send("setPlayer", "NaNa");
  EXPECT_EQ(channel.current_player(), "NaNa");
}

TEST_F(ChannelTest, SoundCommandsReachTheBank) {
  struct Case {
    const char* command;
    const char* args;
    std::vector<std::string> calls;
  };
  // The track number starts after the eight letters of "SetTrack" and one more character, so
  // "SetTrack_12" gives 12. "SetTrack" and "SetTrack_" leave an empty text, which is no number,
  // and the bank hears nothing.
  const Case cases[] = {
      {"SelectFile", "bugs_hit_1.ogg", {"SelectFile bugs_hit_1.ogg"}},
      {"SetVolume", "64", {"SetVolume 64"}},
      {"SetVolume", "loud", {}},
      {"SetVolume", "", {}},
      {"Play", "click.ogg", {"Play click.ogg"}},
      {"PlayRestart", "click.ogg", {"PlayRestart click.ogg"}},
      {"SetTrack_3", "Music.mo3", {"SetTrack Music.mo3 3"}},
      {"SetTrack_12", "Music.mo3", {"SetTrack Music.mo3 12"}},
      {"SetTrackX5", "Music.mo3", {"SetTrack Music.mo3 5"}},  // any ninth character
      {"SetTrack", "Music.mo3", {}},
      {"SetTrack_", "Music.mo3", {}},
      {"SetTrack_x", "Music.mo3", {}},
      {"PlayLoop", "Music.mo3", {"PlayLoop Music.mo3"}},
      {"Stop", "Music.mo3", {"Stop Music.mo3"}},
      {"Pause", "Music.mo3", {"Pause Music.mo3"}},
      {"play", "click.ogg", {}},
  };
  for (const auto& c : cases) {
    // The recorder keeps adding to its list, so it is emptied to compare each case alone.
    rig.sounds.calls.clear();
    EXPECT_THAT(send(c.command, c.args), IsEmpty());
    EXPECT_EQ(rig.sounds.calls, c.calls) << c.command << " " << c.args;
  }
}

TEST_F(ChannelTest, DisplayRequestsWaitForTheHost) {
  // Command names are matched with their case, so these two spellings raise nothing.
  send("UnDoFullScreen");
  send("dofullscreen");
  EXPECT_FALSE(channel.windowed_request());
  EXPECT_FALSE(channel.full_screen_request());
  send("doFullScreen");
  EXPECT_TRUE(channel.full_screen_request());
  for (const char* windowed : {"undoFullScreen", "menuExit"}) {
    send(windowed, "anything");
    EXPECT_TRUE(channel.windowed_request()) << windowed;
    // A request stays raised until it is cleared. Clearing it here makes the second command raise
    // it by itself.
    channel.clear_windowed_request();
  }
  channel.clear_full_screen_request();
  EXPECT_FALSE(channel.full_screen_request());
}

TEST_F(ChannelTest, ExitEndsTheProgramAndUnknownCommandsDoNothing) {
  for (const char* unknown : {"Init", "InstallFlash", "exit", "getlevel", ""})
    EXPECT_THAT(send(unknown, "8,0,0,0"), IsEmpty());
  EXPECT_EQ(rig.exits, 0);
  EXPECT_FALSE(registry.open_key("Software"));  // nothing was stored either
  send("Exit");
  EXPECT_EQ(rig.exits, 1);
}

TEST_F(ChannelTest, GameTypeChoosesTheModeValuesAndIsRefusedOutsideZeroToTwo) {
  send("newPlayer", "A");
  EXPECT_EQ(ask("getLevel", "A"), "1");  // adventure
  // Type 1 moves the same setLevel and getLevel to the values ending in "Speed"; the adventure
  // level read above is a separate value.
  send("setGameType", "1");
  send("setLevel", "4");
  EXPECT_EQ(value(kRecord1, "LevelSpeed"), "4");
  EXPECT_EQ(ask("getLevel", "A"), "4");
  EXPECT_EQ(ask("getBombs", "A"), "");  // never stored
  send("setGameType", "one");           // does not convert: the type stays
  EXPECT_EQ(channel.game_type(), 1);

  // 3 converts, so unlike "one" it does replace the type. The commands that need a mode then
  // refuse: setLevel leaves LevelSpeed at 4.
  send("setGameType", "3");
  send("setLevel", "9");
  EXPECT_EQ(value(kRecord1, "LevelSpeed"), "4");
  EXPECT_THAT(send("getLevel", "A"), IsEmpty());  // refused once a record matches
  EXPECT_EQ(ask("getLevel", "nobody"), "");       // no record: the empty answer
  send("saveScore", "99999");                     // refused after the read
  // Entries count from 0, so 9 is the last of ten. A stored 99999 would have gone to the top and
  // pushed Bug10 out of it.
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt\\High Score\\Adventure Game\\9", "name"), "Bug10");
}

TEST_F(ChannelTest, EachModeValueHasItsSetterAndGetter) {
  struct Row {
    const char *setter, *getter, *reply, *stored;
  };
  const Row rows[] = {
      {"setLevel", "getLevel", "last_lev", "LevelLogic"},
      {"setTime", "getTime", "last_time", "TimeLogic"},
      {"setBombs", "getBombs", "last_bombs", "BombsLogic"},
      {"setCages", "getCages", "last_cages", "CagesLogic"},
      {"setGameScore", "getGameScore", "last_score", "ScoreLogic"},
  };
  send("newPlayer", "A");
  send("setGameType", "2");
  for (const auto& r : rows) {
    // Each text names its own value, so a setter or getter wired to the wrong one shows up. It
    // also proves that these values are kept as text and need not be numbers.
    send(r.setter, std::string("text of ") + r.stored);
    EXPECT_EQ(value(kRecord1, r.stored), std::string("text of ") + r.stored);
    EXPECT_THAT(send(r.getter, "A"), ElementsAre(Reply{r.reply, std::string("text of ") + r.stored}));
    EXPECT_THAT(send(r.getter, "B"), ElementsAre(Reply{r.reply, ""}));
  }
  // setPlayer accepts a name without a record. The setLevel that follows must neither make one nor
  // fall back on A's.
  send("setPlayer", "B");  // no record: nothing is stored
  send("setLevel", "8");
  EXPECT_EQ(value(kRecord1, "LevelLogic"), "text of LevelLogic");
}

TEST_F(ChannelTest, LastScoresAreStoredAsTextAndReadBackPerRecord) {
  // Without a record there is no reply at all, where getLevel would answer with an empty text.
  EXPECT_THAT(send("getPLScores", "A"), IsEmpty());
  send("newPlayer", "A");
  send("SaveAdvScore", "1200");
  send("SaveEndlScore", "not a number");  // kept as sent
  send("SavePuzzScore", "");
  EXPECT_THAT(send("getPLScores", "A"),
              ElementsAre(Reply{"adv_score", "1200"}, Reply{"endl_score", "not a number"}, Reply{"puzz_score", ""}));
  EXPECT_THAT(send("getPLScores", "B"), IsEmpty());
}

TEST_F(ChannelTest, PlayersAreListedAfterTheLastPlayer) {
  EXPECT_EQ(ask("getPlayers"), "");
  // On an empty store the answer is the text "undefined", which also becomes the current player.
  EXPECT_EQ(ask("getLastPlayer"), "undefined");
  EXPECT_EQ(channel.current_player(), "undefined");
  EXPECT_EQ(ask("getPlayers"), "");  // the players key exists now, still empty

  send("newPlayer", "A");
  EXPECT_EQ(value(kPlayers, "Last Player"), "A");
  send("getPlayers");
  send("newPlayer", "B");
  send("setLastPlayer", "A");
  send("setPlayer", "B");
  // The last player comes first, then every record in order, so A appears twice: once as the last
  // player and once as a record.
  EXPECT_EQ(ask("getPlayers"), "A,A,B");
  // setPlayer had just made B current; getPlayers puts the last player back in that place.
  EXPECT_EQ(channel.current_player(), "A");
  EXPECT_EQ(ask("getLastPlayer"), "A");

  send("deletePlayer", "A");  // still the last player, no longer listed
  // The A left here is the stored last player; B is the only record.
  EXPECT_EQ(ask("getPlayers"), "A,B");
  EXPECT_EQ(ask("getLevel", "A"), "");
}

TEST_F(ChannelTest, TheHighScoreTablesComeAsOneText) {
  // A comma parts name and score, a semicolon the entries and a bar the three tables. These rows
  // are the defaults an untouched store gives.
  const std::string table =
      "Bug1,5000;Bug2,4500;Bug3,4000;Bug4,3500;Bug5,3000;"
      "Bug6,2500;Bug7,2000;Bug8,1500;Bug9,1000;Bug10,500";
  EXPECT_EQ(ask("getHighScore"), table + "|" + table + "|" + table);

  send("setPlayer", "Ann");
  send("saveScore", "5000");
  std::string hisco = ask("getHighScore");
  // An equal score goes below the one already there: Ann's 5000 lands after Bug1 and before Bug2.
  EXPECT_EQ(hisco.substr(0, hisco.find(";Bug3")), "Bug1,5000;Ann,5000;Bug2,4500");
  // Only the first table, that of the starting game type, may change.
  EXPECT_EQ(hisco.substr(hisco.find('|')), "|" + table + "|" + table);
}

// Names the movie cannot split cleanly, or that are unusual, are stored and found unchanged.
TEST(ChannelNames, OddPlayerNamesAreStoredListedAndFoundByteForByte) {
  // The names hold the reply's own separators, a very long text, bytes that are not valid UTF-8,
  // nothing at all, and Cyrillic letters.
  const std::string names[] = {"Ann,Bob", "a;b",  "x|y", std::string(100'000, 'n'), "\xc3\x28\xff bad utf-8",
                               "",        "Игрок"};
  registry::ScratchFolder folder;
  int n = 0;
  for (const auto& name : names) {
    // A new store for each name makes it the first player every time, so its record is always
    // "Player 1".
    Rig rig(folder / ("registry-" + std::to_string(n++) + ".sqlite"));
    rig.send("newPlayer", name);
    EXPECT_EQ(rig.ask("getPlayers"), name + "," + name);
    EXPECT_EQ(rig.channel.current_player(), name);
    rig.send("setLevel", "7");
    EXPECT_EQ(rig.ask("getLevel", name), "7");
    EXPECT_EQ(rig.value(kRecord1, "Name"), name);
    rig.send("saveScore", "6000");
    std::string hisco = rig.ask("getHighScore");
    // 6000 beats Bug1's 5000, so the name opens the whole text; the 5 counts the characters of
    // ",6000".
    EXPECT_EQ(hisco.substr(0, name.size() + 5), name + ",6000");
  }
}

TEST_F(ChannelTest, ScoresThatAreNotNumbersAreRefused) {
  // Spaces, fractions, exponents, hexadecimal, a doubled sign and a value beyond 32 bits all fail
  // to convert.
  for (const char* score : {"", "12.5", " 12", "12 ", "1e3", "0x10", "99999999999", "+-1", "ten"}) {
    send("saveScore", score);
    // The missing key shows that a refused score does not even bring the default tables into the
    // store.
    EXPECT_FALSE(registry.open_key("Software\\Glimmerfen\\Quelt\\High Score")) << score;
  }
  send("saveScore", "+600");
  // A single plus sign is allowed and is not stored. 600 beats Bug10's 500 but not Bug9's 1000, so
  // it takes entry 9.
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt\\High Score\\Adventure Game\\9", "score"), "600");

  // A stored score that is not a number stops both commands at that entry.
  registry.open_key("Software\\Glimmerfen\\Quelt\\High Score\\Speed Game\\4")->write("score", "lots");
  EXPECT_THAT(send("getHighScore"), IsEmpty());
  send("saveScore", "9000");
  // 9000 would have taken entry 0 here. The bad entry sits in the Speed table, yet it stops a save
  // to the Adventure table as well.
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt\\High Score\\Adventure Game\\0", "name"), "Bug1");
}

TEST_F(ChannelTest, VolumesComeBackAsStored) {
  // Both volumes read 100 before anything was set, and each setter below changes only its own.
  EXPECT_THAT(send("getVolumes"), ElementsAre(Reply{"volumeSound", "100"}, Reply{"volumeMusic", "100"}));
  send("setSoundVolume", "37");
  EXPECT_THAT(send("getVolumes"), ElementsAre(Reply{"volumeSound", "37"}, Reply{"volumeMusic", "100"}));
  send("setMusicVolume", "loud");  // the movie's text, never read as a number
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt", "Music Volume"), "loud");
}

TEST_F(ChannelTest, TheLanguageIsOneTheGameSpeaksAndTheChosenOneIsKeptBesideTheVolumes) {
  registry::ScratchFolder locales;
  std::filesystem::create_directories(locales.path() / "en" / "LC_MESSAGES");
  files::write_whole(locales.path() / "en" / "LC_MESSAGES" / "quelt.mo",
                     language::testing::mo_bytes({language::testing::header(), {"", "Играть", "", {"Play"}}}));
  language::Languages languages(locales.path());
  // A second channel over the same store and replies, but with its own language, so rig.channel
  // still knows Russian alone.
  CommandChannel speaking(
      rig.store, rig.sounds, rig.replies, [] {}, &languages);
  const auto ask_language = [&] {
    speaking.flashFSCommand("getLanguage", "");
    return rig.replies.take();
  };
  EXPECT_THAT(ask_language(), ElementsAre(Reply{"language", "ru"}));
  // Languages without a catalogue, another case and paths into the folder are refused; "undefined"
  // is dropped before any command is looked up.
  for (const char* none : {"de", "", "EN", "../en", "en/LC_MESSAGES", "undefined"}) {
    speaking.flashFSCommand("setLanguage", none);
    EXPECT_EQ(speaking.language(), "ru") << none;
  }
  // "<no key>" means that the key itself is missing, not just its Language value.
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt", "Language"), "<no key>") << "nothing was stored";

  speaking.flashFSCommand("setLanguage", "en");
  EXPECT_THAT(rig.replies.take(), IsEmpty());
  EXPECT_EQ(speaking.language(), "en");
  EXPECT_THAT(ask_language(), ElementsAre(Reply{"language", "en"}));
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt", "Language"), "en");
  // Russian can be chosen again although the folder holds no catalogue for it.
  speaking.flashFSCommand("setLanguage", "ru");
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt", "Language"), "ru");

  send("setLanguage", "en");  // a channel that knows no catalogue speaks Russian alone
  EXPECT_EQ(channel.language(), "ru");
  // The value is still the "ru" stored above, so the refused "en" did not reach the store.
  EXPECT_EQ(value("Software\\Glimmerfen\\Quelt", "Language"), "ru");
}

// With nowhere to store, the run's writes live in memory: a new player can be made and played
// with, and nothing reaches a file.
TEST(ChannelWithoutAStore, TheRunsWritesLastTheRunAndReachNoFile) {
  registry::ScratchFolder folder;
  std::ofstream{folder / "file"}.close();  // a file where the store's folder would be
  // The capture must start before the rig is built, because the message is written while the
  // registry opens.
  testing::internal::CaptureStderr();
  Rig rig(folder / "file" / "quelt" / "registry.sqlite");
  const std::string start = testing::internal::GetCapturedStderr();
  EXPECT_THAT(start,
              testing::MatchesRegex("quelt: cannot open the store [^\n]*/file/quelt/registry.sqlite \\(its "
                                    "folder cannot be written: [^\n]*\\); nothing of this run will be stored\n"));
  EXPECT_EQ(rig.registry.state(), registry::State::none);

  // A store command that fails writes to standard error, so the empty capture at the end shows
  // that all of these succeeded in memory.
  testing::internal::CaptureStderr();
  EXPECT_EQ(rig.ask("getLastPlayer"), "undefined");
  EXPECT_EQ(rig.ask("getPlayers"), "");
  rig.send("setSoundVolume", "20");
  rig.send("newPlayer", "Ann");
  rig.send("setLevel", "7");
  rig.send("saveScore", "7000");
  EXPECT_THAT(rig.send("getVolumes"), ElementsAre(Reply{"volumeSound", "20"}, Reply{"volumeMusic", "100"}));
  EXPECT_EQ(rig.ask("getLastPlayer"), "Ann");
  EXPECT_EQ(rig.ask("getPlayers"), "Ann,Ann");
  EXPECT_EQ(rig.ask("getLevel", "Ann"), "7");
  EXPECT_THAT(rig.ask("getHighScore"), testing::StartsWith("Ann,7000;Bug1,5000;"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Counting the folder's entries shows that no store file was made beside the blocking one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // "file" alone
}

}  // namespace
}  // namespace quelt::channel
