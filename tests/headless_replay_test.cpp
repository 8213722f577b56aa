// quelt-headless's recordings: a recorded game replays to the same output with the same scene at
// every frame, and a recording that no longer matches the game says at which frame.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game_scenario.h"

namespace quelt::scenario::game {
namespace {

namespace fs = std::filesystem;

struct Answer {
  int status = -1;
  std::string out, err;
};

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// quelt-headless with these arguments in a data folder of its own.
Answer headless(const DataHome& home, const std::string& args) {
  const fs::path out = home.path() / "out", err = home.path() / "err";
  const std::string command = "env XDG_DATA_HOME='" + home.path().string() +
                              "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + QUELT_HEADLESS + "' " + args + " >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_all(out), read_all(err)};
}

// A player who shoots into every line in turn, letting each turn play out.
std::string shots(int count) {
  static const char kSides[] = {'L', 'T', 'R', 'B'};
  std::string s;
  for (int k = 0; k < count; ++k)
    s += aim(kSides[k % 4], (k * 5) % 6) + shoot(kSides[k % 4], (k * 5) % 6) + "frames 30\n";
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
    const DataHome recorded, replayed;
    std::ofstream(recorded.path() / "script") << *game;
    const fs::path recording = recorded.path() / "game.replay";
    const Answer first = headless(recorded, "--seed 7 --script '" + (recorded.path() / "script").string() +
                                                "' --record '" + recording.string() + "'");
    ASSERT_EQ(first.status, 0) << first.out.substr(
                                      first.out.rfind("error") == std::string::npos ? 0 : first.out.rfind("error"))
                               << first.err;
    const std::string text = read_all(recording);
    ASSERT_TRUE(text.starts_with("quelt-replay 1\nseed 7\nscript ")) << text.substr(0, 200);
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 1000) << "a checksum a frame";
    EXPECT_NE(first.out.find("chainblow"), std::string::npos) << "the shots cleared groups";

    const Answer again = headless(replayed, "--replay '" + recording.string() + "'");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, first.out) << "the same frames, commands and scene";

    // One frame's checksum changed: the replay names that frame.
    std::string tampered = text;
    const size_t mark = tampered.find("\nframe 900 ");
    ASSERT_NE(mark, std::string::npos);
    char& digit = tampered[mark + std::string("\nframe 900 ").size()];
    digit = digit == '0' ? '1' : '0';
    std::ofstream(recording, std::ios::binary) << tampered;
    const Answer off = headless(replayed, "--replay '" + recording.string() + "'");
    EXPECT_EQ(off.status, 1);
    EXPECT_NE(off.out.find("error\t0\treplay: frame 900 differs from the recording"), std::string::npos)
        << off.out.substr(off.out.size() > 300 ? off.out.size() - 300 : 0);
  }
}

TEST(HeadlessReplay, ABadRecordingOrAMixOfOptionsIsRefused) {
  const DataHome home;
  std::ofstream(home.path() / "bad.replay") << "quelt-replay 1\nseed 7\nscript 1\nframes 5\nframe x 12\n";
  Answer a = headless(home, "--replay '" + (home.path() / "bad.replay").string() + "'");
  EXPECT_EQ(a.status, 2);
  EXPECT_NE(a.err.find("line 5: \"frame NUMBER CHECKSUM\" is expected"), std::string::npos) << a.err;
  a = headless(home, "--replay '" + (home.path() / "bad.replay").string() + "' --seed 3");
  EXPECT_EQ(a.status, 2);
  EXPECT_NE(a.err.find("takes its seed"), std::string::npos) << a.err;
  std::ofstream(home.path() / "script") << "frames 5\n";
  a = headless(home, "--script '" + (home.path() / "script").string() + "' --record '" +
                         (home.path() / "no-such-folder" / "r").string() + "'");
  EXPECT_EQ(a.status, 2);
  EXPECT_NE(a.err.find("cannot write the recording"), std::string::npos) << a.err;
}

}  // namespace
}  // namespace quelt::scenario::game
