// A store that can be read but not written: a read-only home, or another user's files.

#include <gmock/gmock.h>

#include <sstream>

#include "channel/channel_fixture.h"
#include "channel/unprivileged.h"

namespace quelt::channel {
namespace {

namespace fs = std::filesystem;

// Gives one "name=value" line per reply, in the order of the vector, so that whole exchanges can
// be compared as plain text.
std::string replies_text(const std::vector<Reply>& replies) {
  std::string text;
  for (const auto& [name, value] : replies) text += name + "=" + value + "\n";
  return text;
}

TEST(ChannelReadOnly, AStoreThatCannotBeWrittenIsReadAndTheRunsWritesLastTheRun) {
  registry::ScratchFolder scratch;
  const fs::path folder = scratch / "quelt";
  const fs::path file = folder / "registry.sqlite";
  {
    // The block closes this Rig before the file is read back: SQLite folds its write-ahead log
    // into the main file and removes the log when the last connection closes, which the -wal check
    // below confirms.
    Rig rig(file);
    rig.send("newPlayer", "Ann");
    rig.send("getPlayers");
    rig.send("newPlayer", "Bob");
    rig.send("setSoundVolume", "37");
    rig.send("setMusicVolume", "12");
    rig.send("setPlayer", "Ann");
    rig.send("saveScore", "9000");
  }
  const std::string stored = contents(file);
  ASSERT_FALSE(fs::exists(fs::path(file) += "-wal"));
  close_to_writers(scratch.path(), folder, file);

  std::string seen = unprivileged([&] {
    std::ostringstream text;
    // Capture starts before the Rig is built, because the notice is printed during construction;
    // the second capture keeps the output of the storing commands apart from it.
    testing::internal::CaptureStderr();
    Rig rig(file);
    text << "start: " << testing::internal::GetCapturedStderr();
    text << replies_text(rig.send("getPlayers")) << replies_text(rig.send("getVolumes"));
    text << replies_text(rig.send("getHighScore"));
    testing::internal::CaptureStderr();
    rig.send("setSoundVolume", "20");
    rig.send("getPlayers");
    rig.send("newPlayer", "Cy");
    rig.send("setLevel", "4");
    text << "storing: " << testing::internal::GetCapturedStderr();
    text << replies_text(rig.send("getVolumes")) << replies_text(rig.send("getPlayers"));
    text << replies_text(rig.send("getLevel", "Cy"));
    return text.str();
  });
  // Removing a folder's entries takes write permission on the folder, so the owner gets it back
  // before the test ends.
  fs::permissions(folder, fs::perms::owner_all);

  const std::string scores =
      "Ann,9000;Bug1,5000;Bug2,4500;Bug3,4000;Bug4,3500;Bug5,3000;Bug6,2500;Bug7,2000;Bug8,1500;"
      "Bug9,1000";
  const std::string table =
      "Bug1,5000;Bug2,4500;Bug3,4000;Bug4,3500;Bug5,3000;Bug6,2500;Bug7,2000;Bug8,1500;Bug9,1000;"
      "Bug10,500";
  const std::string start =
      "start: quelt: the store " + file.string() + " can only be read (its folder cannot be written: ";
  EXPECT_THAT(seen, testing::StartsWith(start));
  // Ann's 9000 enters the first table at the top and pushes out Bug10's 500, while the other two
  // keep their ten starting entries. The players reply leads with Bob, the last one created,
  // although setPlayer picked Ann afterwards.
  const std::string answers =
      "players=Bob,Ann,Bob\nvolumeSound=37\nvolumeMusic=12\nhisco=" + scores + "|" + table + "|" + table + "\n";
  EXPECT_THAT(seen, testing::HasSubstr("it is read as it stands, and nothing of this run will be stored\n" + answers +
                                       "storing: "));
  // What this run stores lasts the run, without a word: the start said it once.
  EXPECT_THAT(seen, testing::EndsWith("storing: volumeSound=20\nvolumeMusic=12\nplayers=Cy,Ann,Bob,Cy\nlast_lev=4\n"));
  EXPECT_EQ(contents(file), stored);
}

}  // namespace
}  // namespace quelt::channel
