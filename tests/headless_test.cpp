// quelt-headless as a tool: its start-up, the host's relays as a player triggers them, and its
// handling of bad scripts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenario/scenario.h"

namespace quelt::scenario {
namespace {

using ::testing::ElementsAre;

// What the host does, without the sound bank's calls.
std::vector<std::string> kinds_and_names(const Transcript& r) {
  // Each entry is the kind, a space and the first field, so a line whose first field is empty ends
  // in a space, like "exit " below.
  std::vector<std::string> out;
  for (const auto& l : r.lines)
    if (l.kind != "audio") out.push_back(l.kind + " " + l.field(0));
  return out;
}

TEST(Headless, StartsLikeTheGameAndEndsWithExit) {
  const Transcript r = run("");
  ASSERT_EQ(r.status, 0) << r.errors;
  // The match is exact and ordered: an extra line or a swapped pair fails it.
  EXPECT_THAT(kinds_and_names(r), ElementsAre("title Quelt", "var AdventureVars", "var EndlessVars", "var VolumeVars",
                                              "var store_state", "mode full", "exit "));
  EXPECT_NE(r.var("AdventureVars")->find("data=12.03.2006"), std::string::npos);
  EXPECT_EQ(r.audio("Init").size(), 1u);
  EXPECT_EQ(r.audio("MusicFree").size(), 1u) << "the sound bank is freed once, at the end";
  EXPECT_EQ(r.audio("SampleFree").size(), 29u);
  EXPECT_EQ(r.var("VolumeVars")->find('/'), std::string::npos) << "comment lines stay out";
}

TEST(Headless, FirstRunWritesTheDefaultVolumesAndTheStoreOutlivesTheRun) {
  DataHome home;
  const Transcript first = run("send setSoundVolume \"40\"\n", home);
  ASSERT_EQ(first.status, 0) << first.errors;
  // The shared folder is all that links the runs: 40 must come from the store, and 100 is the
  // default for the volume the first run did not set.
  const Transcript second = run("send getVolumes \"\"\n", home);
  EXPECT_EQ(second.var("volumeSound"), "40");
  EXPECT_EQ(second.var("volumeMusic"), "100");
}

TEST(Headless, RightClickIsRelayedAsTwoNotifications) {
  const Transcript r = run("frames 1\nrclick\n");
  EXPECT_EQ(r.vars("RMouseDown").size(), 1u);
  EXPECT_EQ(r.vars("RMouseUp").size(), 1u);
}

TEST(Headless, EscapeIsPolledOnlyWhileTheProgramIsActive) {
  // Of the three presses the middle one falls between focus-out and focus-in and is dropped, which
  // leaves two.
  const Transcript r = run("frames 1\nkey escape\nfocus-out\nframes 2\nkey escape\nfocus-in\nframes 1\nkey escape\n");
  EXPECT_EQ(r.vars("escape_downed").size(), 2u);
  EXPECT_EQ(r.vars("deactivated").size(), 2u) << "deactivation minimises, which tells the movie again";
  EXPECT_EQ(r.vars("pauseMusic").size(), 2u);
  EXPECT_EQ(r.vars("resumeMusic").size(), 2u) << "coming back restores, then activates";
}

TEST(Headless, EscapeTwiceInARowIsTwoPresses) {
  // No frames are asked for between the presses, so they must not merge into one.
  const Transcript r = run("frames 1\nkey escape\nkey escape\n");
  EXPECT_EQ(r.vars("escape_downed").size(), 2u);
}

// The width and height a PNG file's header gives, or 0 x 0 when there is no picture.
std::pair<uint32_t, uint32_t> png_size(const std::filesystem::path& png) {
  std::ifstream in(png, std::ios::binary);
  // A PNG starts with an 8-byte signature, then a 4-byte length and the 4 letters IHDR, so the
  // width is at 16 and the height at 20, ending at byte 24.
  std::string head(24, '\0');
  in.read(head.data(), 24);
  // A missing or shorter file leaves the stream failed. The signature's letters start at its
  // second byte.
  if (!in || head.substr(1, 3) != "PNG") return {0, 0};
  // Numbers in a PNG are big-endian: the bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800. The cast to
  // uint8_t stops a byte above 127 from being sign-extended where char is signed.
  auto be32 = [&](size_t at) {
    return (uint32_t{uint8_t(head[at])} << 24) | (uint32_t{uint8_t(head[at + 1])} << 16) |
           (uint32_t{uint8_t(head[at + 2])} << 8) | uint8_t(head[at + 3]);
  };
  return {be32(16), be32(20)};
}

TEST(Headless, ShotWritesTheStageAsAPngAtTheStagesOrAGivenSizeAndABadPathIsAnError) {
  DataHome home;
  const std::filesystem::path png = home.path() / "menu.png", full = home.path() / "full.png";
  const Transcript r = run(
      "frames 5\nshot " + scenario::quoted(png.string()) + "\nshot " + scenario::quoted(full.string()) + " 1920 1080\n",
      home);
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(png_size(png), (std::pair<uint32_t, uint32_t>{800, 600}));
  EXPECT_EQ(png_size(full), (std::pair<uint32_t, uint32_t>{1920, 1080})) << "the full-screen picture, letterboxed";

  // The shot above already wrote to this path, so the size is what gets refused: zero, negative,
  // fractional, without a height, not a number.
  for (const char* size : {"0 600", "800 -1", "800 1.5", "800", "wide 600"})
    EXPECT_NE(run("shot " + scenario::quoted(full.string()) + " " + size + "\n").status, 0) << size;

  const Transcript bad = run("shot " + scenario::quoted((home.path() / "no" / "such.png").string()) + "\n");
  EXPECT_NE(bad.status, 0);
  ASSERT_FALSE(bad.all("error").empty());
  // For a script error the frame field holds the script's line number, here 1.
  EXPECT_EQ(bad.all("error").front().frame, 1);
}

TEST(Headless, DisplayRequestsAreServedOnTheNextTimerTick) {
  // Start-up gives the first "full". The two requests sent before one tick are both served, in
  // order, not cancelled out, and menuExit adds the last "windowed".
  const Transcript r =
      run("frames 1\nsend undoFullScreen \"\"\nsend doFullScreen \"\"\nframes 1\n"
          "send menuExit \"\"\nframes 1\n");
  std::vector<std::string> modes;
  for (const auto& l : r.all("mode")) modes.push_back(l.field(0));
  EXPECT_THAT(modes, ElementsAre("full", "windowed", "full", "windowed"));
}

TEST(Headless, ExitEndsTheProgramAndTheRestOfTheScriptIsNotRun) {
  const Transcript r = run("send Exit \"\"\nset after \"1\"\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.vars("after").empty());
  EXPECT_EQ(r.lines.back().kind, "exit");
}

TEST(Headless, SetAndGetGoThroughTheRootWithQuotedTexts) {
  // The script itself contains backslash escapes, which its reader turns into a quote and a tab. A
  // name that was never set reads as "undefined".
  const Transcript r = run("set name \"a \\\"quoted\\\"\\tname\"\nget name\nget missing\n");
  EXPECT_EQ(r.get("name"), "a \"quoted\"\tname");
  EXPECT_EQ(r.get("missing"), "undefined");
}

TEST(Headless, BadScriptsSayWhereAndExitNonZero) {
  struct Case {
    const char* script;
    long line;
  };
  for (const Case c : {Case{"frames 1\nfly away\n", 2}, Case{"frames x\n", 1}, Case{"frames -1\n", 1},
                       Case{"frames 2.5\n", 1}, Case{"frames inf\n", 1}, Case{"frames 1e300\n", 1}, Case{"set a\n", 1},
                       Case{"\n\nset a \"open\n", 3}, Case{"press \"No such\"\n", 1}}) {
    const Transcript r = run(c.script);
    EXPECT_NE(r.status, 0) << c.script;
    ASSERT_FALSE(r.all("error").empty()) << c.script;
    EXPECT_EQ(r.all("error").front().frame, c.line) << c.script;
  }
}

}  // namespace
}  // namespace quelt::scenario
