#include "host/movie_mode.h"

#include "audio/sound_commands.h"
#include "channel/command_channel.h"
#include "host/host.h"
#include "platform/registry/registry.h"
#include "store/store.h"

namespace quelt::host {

namespace {

class Replies final : public channel::ReplyWriter {
 public:
  explicit Replies(Host& host) : host_(host) {}
  void SetVariable(const std::string& name, const std::string& value) override { host_.SetVariable(name, value); }

 private:
  Host& host_;
};

// Stands in until the sound bank is built.
class Silence final : public audio::SoundCommands {
 public:
  void SelectFile(const std::string&) override {}
  void SetVolume(int32_t) override {}
  void Play(const std::string&) override {}
  void PlayRestart(const std::string&) override {}
  void SetTrack(const std::string&, int32_t) override {}
  void PlayLoop(const std::string&) override {}
  void Stop(const std::string&) override {}
  void Pause(const std::string&) override {}
};

}  // namespace

struct MovieMode::Parts {
  explicit Parts(Host& host)
      : registry(registry::Registry::open_default()),
        store(registry),
        replies(host),
        channel(store, sounds, replies, [&host] { host.terminate(); }) {}

  registry::Registry registry;
  store::Store store;
  Silence sounds;
  Replies replies;
  channel::CommandChannel channel;
};

MovieMode::MovieMode(Host& host, audiolib::AudioLib*) : parts_(std::make_unique<Parts>(host)) {}

MovieMode::~MovieMode() = default;

bool MovieMode::start_sound() { return true; }

void MovieMode::free_sound() {}

void MovieMode::write_first_run_defaults() { store::write_first_run_defaults(parts_->registry); }

void MovieMode::flashFSCommand(const std::string& command, const std::string& args) {
  parts_->channel.flashFSCommand(command, args);
}

bool MovieMode::take_windowed_request() {
  if (!parts_->channel.windowed_request()) return false;
  parts_->channel.clear_windowed_request();
  return true;
}

bool MovieMode::take_full_screen_request() {
  if (!parts_->channel.full_screen_request()) return false;
  parts_->channel.clear_full_screen_request();
  return true;
}

}  // namespace quelt::host
