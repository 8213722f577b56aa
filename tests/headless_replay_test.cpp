// quelt-headless's recordings: a recorded game replays to the same output with the same scene at
// every frame, and a recording that no longer matches the game says at which frame. Both run on a
// store of their own, and a recording is replaced only by a whole one.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "game_scenario.h"

namespace quelt::scenario::game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps later comparisons byte for byte. A file that cannot be opened gives an empty
// string, so a caller notices it only through its checks on the text.
std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// quelt-headless with these arguments and `home` as its data folder.
Ran headless(const DataHome& home, std::vector<std::string> args) {
  args.insert(args.begin(), QUELT_HEADLESS);
  return run_program(args, home);
}

// A player who shoots into every line in turn, letting each turn play out.
std::string shots(int count) {
  static const char kSides[] = {'L', 'T', 'R', 'B'};
  std::string s;
  // Side and line step together: k = 0, 1, 2 gives L 0, T 5, R 4, and k = 12 is back at L 0, so 24
  // shots go round the twelve pairs twice.
  for (int k = 0; k < count; ++k)
    s += aim(kSides[k % 4], (k * 5) % 6) + shoot(kSides[k % 4], (k * 5) % 6) + "frames 30\n";
  // The final scene goes into the output, so comparing two outputs compares their scenes too.
  return s + "dump\n";
}

const std::string kAdventureGame = to_menu() + kNewAdventure + shots(24);
const std::string kEndlessGame = to_menu() + kEndless +
                                 "frames 3\npress \"Пропустить урок\"\nframes 12\npress \"ОК\"\n"
                                 "frames 60\n" +
                                 shots(24);

TEST(HeadlessReplay, ARecordedGameReplaysFrameByFrame) {
  for (const std::string* game : {&kAdventureGame, &kEndlessGame}) {
    SCOPED_TRACE(game == &kAdventureGame ? "adventure" : "endless");
    // With a folder each, the replay cannot lean on anything the recorded run left behind.
    const DataHome recorded, replayed;
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the program starts.
    std::ofstream(recorded.path() / "script") << *game;
    const fs::path recording = recorded.path() / "game.replay";
    const Ran first =
        headless(recorded, {"--seed", "7", "--script", (recorded.path() / "script").string(), "--record", recording});
    // A failure prints from the last "error" on. Without one, rfind gives npos, on which substr
    // would throw, so the whole output is shown.
    ASSERT_EQ(first.status, 0) << first.out.substr(
                                      first.out.rfind("error") == std::string::npos ? 0 : first.out.rfind("error"))
                               << first.err;
    const std::string text = read_all(recording);
    ASSERT_TRUE(text.starts_with("quelt-replay 1\nseed 7\nscript ")) << text.substr(0, 200);
    // The waits after the shots alone are 24 * 30 = 720 frames; the frames before them and the
    // header and script lines count here too.
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 1000) << "a checksum a frame";
    EXPECT_NE(first.out.find("chainblow"), std::string::npos) << "the shots cleared groups";

    // Neither seed nor script is passed: both come from the recording.
    const Ran again = headless(replayed, {"--replay", recording});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, first.out) << "the same frames, commands and scene";

    // One frame's checksum changed: the replay names that frame.
    std::string tampered = text;
    // The newline ties the match to the start of a line, and the closing space keeps frame 9000
    // from matching.
    const size_t mark = tampered.find("\nframe 900 ");
    ASSERT_NE(mark, std::string::npos);
    char& digit = tampered[mark + std::string("\nframe 900 ").size()];
    // The checksum's first character, at mark + 11, turns from 0 to 1 or from anything else to 0,
    // so it surely changes while the line keeps its form and length.
    digit = digit == '0' ? '1' : '0';
    std::ofstream(recording, std::ios::binary) << tampered;
    const Ran off = headless(replayed, {"--replay", recording});
    EXPECT_EQ(off.status, 1);
    // A mismatch is an error line in the output with status 1, while a malformed recording is
    // refused on the error stream with status 2.
    EXPECT_NE(off.out.find("error\t0\treplay: frame 900 differs from the recording"), std::string::npos)
        << off.out.substr(off.out.size() > 300 ? off.out.size() - 300 : 0);
  }
}

TEST(HeadlessReplay, ABadRecordingOrAMixOfOptionsIsRefused) {
  const DataHome home;
  std::ofstream(home.path() / "bad.replay") << "quelt-replay 1\nseed 7\nscript 1\nframes 5\nframe x 12\n";
  Ran a = headless(home, {"--replay", home.path() / "bad.replay"});
  EXPECT_EQ(a.status, 2);
  EXPECT_NE(a.err.find("line 5: \"frame NUMBER CHECKSUM\" is expected"), std::string::npos) << a.err;
  // The recording is still the malformed one, yet the message is about the seed: the clash of
  // options is reported first.
  a = headless(home, {"--replay", home.path() / "bad.replay", "--seed", "3"});
  EXPECT_EQ(a.status, 2);
  EXPECT_NE(a.err.find("takes its seed"), std::string::npos) << a.err;
  std::ofstream(home.path() / "script") << "frames 5\n";
  // The missing parent folder makes the write impossible, and this has to be found before the
  // script starts, hence the empty output.
  const fs::path nowhere = home.path() / "no-such-folder" / "r";
  a = headless(home, {"--script", home.path() / "script", "--record", nowhere});
  EXPECT_EQ(a.status, 1);
  EXPECT_NE(a.err.find("--record: cannot write " + nowhere.string()), std::string::npos) << a.err;
  EXPECT_EQ(a.out, "") << "nothing is run";
}

// A player in the store, and the store file's bytes after it.
std::string store_with_a_player(const DataHome& home, const std::string& name) {
  // EXPECT is used because ASSERT returns without a value, which a function returning a string
  // does not allow.
  const Transcript made = run("send newPlayer " + scenario::quoted(name) + "\n", home);
  EXPECT_EQ(made.status, 0) << made.errors;
  return read_all(home.store_file());
}

TEST(HeadlessReplay, RecordingAndReplayingInThePlayersDataFolderNeitherReadNorChangeItsStore) {
  const DataHome home;
  const std::string stored = store_with_a_player(home, "Boris");
  // The list of players the script asks for shows whether the run sees Boris.
  std::ofstream(home.path() / "script") << to_menu() << "dump\n";
  const fs::path recording = home.path() / "menu.replay";
  const Ran first = headless(home, {"--script", home.path() / "script", "--record", recording});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out.find("Boris"), std::string::npos) << "the recording ran on a store of its own";
  const Ran again = headless(home, {"--replay", recording});
  EXPECT_EQ(again.status, 0) << again.out.substr(again.out.size() > 300 ? again.out.size() - 300 : 0);
  EXPECT_EQ(again.out, first.out);
  EXPECT_EQ(read_all(home.store_file()), stored) << "the player's store as it was";

  // Seeded from a store file, the run sees what it holds and leaves it as it was, and so does the replay.
  const fs::path seeded = home.path() / "seeded.replay";
  const std::vector<std::string> with_store{"--store", home.store_file()};
  std::vector<std::string> args = with_store;
  args.insert(args.end(), {"--script", home.path() / "script", "--record", seeded});
  const Ran boris = headless(home, args);
  ASSERT_EQ(boris.status, 0) << boris.err;
  EXPECT_NE(boris.out.find("Boris"), std::string::npos) << "the copy holds Boris";
  args = with_store;
  // Had the recorded run changed the store file, this replay would start from other contents.
  args.insert(args.end(), {"--replay", seeded});
  const Ran boris_again = headless(home, args);
  EXPECT_EQ(boris_again.status, 0) << boris_again.err;
  EXPECT_EQ(boris_again.out, boris.out);
  EXPECT_EQ(read_all(home.store_file()), stored);
}

TEST(HeadlessReplay, AFailedRecordingLeavesTheOldOneAndALinkIsWrittenThrough) {
  const DataHome home;
  std::ofstream(home.path() / "good") << "frames 5\n";
  std::ofstream(home.path() / "bad") << "frames 5\nfly away\n";
  const fs::path target = home.path() / "kept.replay", link = home.path() / "latest.replay";
  // The relative target is resolved from the link's folder. It does not exist yet, so the first
  // recording has to create it through the link.
  fs::create_symlink("kept.replay", link);
  const Ran good = headless(home, {"--script", home.path() / "good", "--record", link});
  ASSERT_EQ(good.status, 0) << good.err;
  EXPECT_TRUE(fs::is_symlink(link));
  const std::string kept = read_all(target);
  EXPECT_TRUE(kept.starts_with("quelt-replay 1\n")) << kept.substr(0, 100);

  const Ran bad = headless(home, {"--script", home.path() / "bad", "--record", link});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("the recording " + link.string() + " is left as it was"), std::string::npos) << bad.err;
  EXPECT_EQ(read_all(target), kept);
  EXPECT_TRUE(fs::is_symlink(link));
  std::vector<std::string> names;
  // Directory order is unspecified, hence the sort. The exact list would also show a leftover
  // temporary file or a store folder.
  for (const auto& e : fs::directory_iterator(home.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad", "good", "kept.replay", "latest.replay"})) << "nothing half-written";
}

}  // namespace
}  // namespace quelt::scenario::game
