// A store that can be read but not written: a read-only home, or another user's files.
//
// Tests run as root in CI, where permission bits stop nothing, so the store is opened in a child
// process that has given up root for the "nobody" user: the folder and the file are then closed
// to it exactly as they are to a player, through the same checks the game makes at start.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "channel/channel_fixture.h"

namespace quelt::channel {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `work` in a child process without root's rights and gives back the text it made, or why
// the child did not finish.
std::string unprivileged(const std::function<std::string()>& work) {
  int out[2];
  if (pipe(out) != 0) return "<no pipe>";
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    bool dropped = geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
    std::string text = dropped ? work() : "<cannot give up root>";
    for (size_t at = 0; at < text.size();) {
      ssize_t n = write(out[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "<the child did not finish>";
  return text;
}

std::string replies_text(const std::vector<Reply>& replies) {
  std::string text;
  for (const auto& [name, value] : replies) text += name + "=" + value + "\n";
  return text;
}

TEST(ChannelReadOnly, PlayersVolumesAndScoresAnswerFromAStoreThatCannotBeWritten) {
  registry::ScratchFolder scratch;
  const fs::path folder = scratch / "quelt";
  const fs::path file = folder / "registry.sqlite";
  {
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
  fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);

  std::string seen = unprivileged([&] {
    std::ostringstream text;
    testing::internal::CaptureStderr();
    Rig rig(file);
    text << "start: " << testing::internal::GetCapturedStderr();
    text << replies_text(rig.send("getPlayers")) << replies_text(rig.send("getVolumes"));
    text << replies_text(rig.send("getHighScore"));
    testing::internal::CaptureStderr();
    rig.send("setSoundVolume", "20");
    rig.send("newPlayer", "Cy");
    text << "storing: " << testing::internal::GetCapturedStderr();
    text << replies_text(rig.send("getVolumes"));
    return text.str();
  });
  fs::permissions(folder, fs::perms::owner_all);

  const std::string scores =
      "Ann,9000;Bug1,5000;Bug2,4500;Bug3,4000;Bug4,3500;Bug5,3000;Bug6,2500;Bug7,2000;Bug8,1500;"
      "Bug9,1000";
  const std::string table =
      "Bug1,5000;Bug2,4500;Bug3,4000;Bug4,3500;Bug5,3000;Bug6,2500;Bug7,2000;Bug8,1500;Bug9,1000;"
      "Bug10,500";
  const std::string start = "start: quelt: the store " + file.string() +
                            " can only be read (its folder cannot be written: ";
  EXPECT_THAT(seen, testing::StartsWith(start));
  const std::string answers = "players=Bob,Ann,Bob\nvolumeSound=37\nvolumeMusic=12\nhisco=" +
                              scores + "|" + table + "|" + table + "\n";
  EXPECT_THAT(seen, testing::HasSubstr("nothing will be stored this run\n" + answers + "storing: "));
  // One line for each storing command, naming it and why.
  EXPECT_THAT(seen, testing::ContainsRegex(
                        "storing: quelt: the command \"setSoundVolume\" failed: cannot write the "
                        "store [^\n]*: its folder cannot be written[^\n]*\n"
                        "quelt: the command \"newPlayer\" failed: [^\n]*\n"
                        "volumeSound=37\nvolumeMusic=12\n$"));
  EXPECT_EQ(contents(file), stored);
}

}  // namespace
}  // namespace quelt::channel
