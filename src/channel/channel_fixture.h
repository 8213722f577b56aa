#pragma once
// A channel over a fresh store in a scratch folder, with a sound bank and a movie that record
// what reaches them, or that take it and say nothing. For the channel's tests and bench.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "channel/command_channel.h"
#include "channel/quiet_host.h"
#include "platform/registry/registry.h"
#include "platform/registry/scratch_folder.h"
#include "store/keys.h"
#include "store/store.h"

namespace quelt::channel {

class RecordingSounds : public audio::SoundCommands {
 public:
  std::vector<std::string> calls;
  void SelectFile(const std::string& n) override { calls.push_back("SelectFile " + n); }
  void SetVolume(int32_t n) override { calls.push_back("SetVolume " + std::to_string(n)); }
  void Play(const std::string& n) override { calls.push_back("Play " + n); }
  void PlayRestart(const std::string& n) override { calls.push_back("PlayRestart " + n); }
  void SetTrack(const std::string& n, int32_t t) override {
    calls.push_back("SetTrack " + n + " " + std::to_string(t));
  }
  void PlayLoop(const std::string& n) override { calls.push_back("PlayLoop " + n); }
  void Stop(const std::string& n) override { calls.push_back("Stop " + n); }
  void Pause(const std::string& n) override { calls.push_back("Pause " + n); }
};

// A sound bank and a movie that take every call and keep nothing but the length of the replies.
class Quiet : public QuietHost {
 public:
  void SetVariable(const std::string&, const std::string& value) override { replied += value.size(); }

  size_t replied = 0;  // characters of reply written
};

using Reply = std::pair<std::string, std::string>;

class RecordingReplies : public ReplyWriter {
 public:
  std::vector<Reply> written;
  void SetVariable(const std::string& name, const std::string& value) override { written.emplace_back(name, value); }
  // What was written since the last call.
  std::vector<Reply> take() { return std::exchange(written, {}); }
};

// Everything a channel needs, over the store in `file`.
struct Rig {
  explicit Rig(const std::filesystem::path& file) : registry(file, store::registry_options()) {}

  // Sends the command and gives back what it replied.
  std::vector<Reply> send(const std::string& command, const std::string& args = "") {
    channel.flashFSCommand(command, args);
    return replies.take();
  }
  // The one reply a command gives.
  std::string ask(const std::string& command, const std::string& args = "") {
    auto r = send(command, args);
    EXPECT_EQ(r.size(), 1u) << command;
    return r.empty() ? "<no reply>" : r.back().second;
  }
  // A stored value, read straight from the registry.
  std::string value(const std::string& key, const std::string& name) {
    auto k = registry.open_key(key);
    return k ? k->read(name) : "<no key>";
  }

  registry::Registry registry;
  store::Store store{registry};
  RecordingSounds sounds;
  RecordingReplies replies;
  int exits = 0;
  CommandChannel channel{store, sounds, replies, [this] { ++exits; }};
};

class ChannelTest : public ::testing::Test {
 protected:
  std::vector<Reply> send(const std::string& command, const std::string& args = "") { return rig.send(command, args); }
  std::string ask(const std::string& command, const std::string& args = "") { return rig.ask(command, args); }
  std::string value(const std::string& key, const std::string& name) { return rig.value(key, name); }

  registry::ScratchFolder folder;
  Rig rig{folder / "registry.sqlite"};
  CommandChannel& channel = rig.channel;
  registry::Registry& registry = rig.registry;
};

inline const std::string kPlayers = "Software\\Glimmerfen\\Quelt\\Players";
inline const std::string kRecord1 = kPlayers + "\\Player 1";

}  // namespace quelt::channel
