/*
 * Builds the parts that serve a running movie and forwards the host's calls to them. Commands go
 * into the channel, which is given the store, the sound bank and a reply writer that leads back to
 * Host::SetVariable. Display requests are not acted on here: the channel holds them as flags until
 * the host takes them.
 */
#include "host/movie_mode.h"

#include "audio/sound_bank.h"
#include "audio/sound_folders.h"
#include "channel/command_channel.h"
#include "host/host.h"
#include "platform/registry/registry.h"
#include "store/keys.h"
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

}  // namespace

struct MovieMode::Parts {
  Parts(Host& host, audiolib::AudioLib& audio, const std::filesystem::path& store_file, language::Languages& languages)
      : registry(store_file.empty() ? registry::default_store_file() : store_file, store::registry_options()),
        store(registry),
        sounds(audio, audio::game_data_folders(), [&host](const std::string& title) { host.set_title(title); }),
        replies(host),
        channel(
            store, sounds, replies, [&host] { host.terminate(); }, &languages) {}

  // The order of declaration is the order of construction: the store is built on the registry, and
  // the channel on store, sounds and replies. Moving one up would hand out a reference to a member
  // not yet built.
  registry::Registry registry;
  store::Store store;
  audio::SoundBank sounds;
  Replies replies;
  channel::CommandChannel channel;
};

MovieMode::MovieMode(Host& host, audiolib::AudioLib& audio, const std::filesystem::path& store_file,
                     language::Languages& languages)
    : parts_(std::make_unique<Parts>(host, audio, store_file, languages)) {}

// Defined here, where Parts is a complete type, as the unique_ptr needs to delete it.
MovieMode::~MovieMode() = default;

void MovieMode::start_sound() { parts_->sounds.start(); }

void MovieMode::free_sound() { parts_->sounds.free_all(); }

void MovieMode::write_first_run_defaults() { store::write_first_run_defaults(parts_->registry); }

const char* MovieMode::store_state() const {
  switch (parts_->registry.state()) {
    case registry::State::ok: return "ok";
    case registry::State::read_only: return "read-only";
    case registry::State::none: return "none";
  }
  // A value outside the three named states counts as no store.
  return "none";
}

std::string MovieMode::stored_language() { return parts_->store.language().read(); }

const std::string& MovieMode::language() const { return parts_->channel.language(); }

void MovieMode::set_language(std::string code) { parts_->channel.set_language(std::move(code)); }

void MovieMode::flashFSCommand(const std::string& command, const std::string& args) {
  parts_->channel.flashFSCommand(command, args);
}

bool MovieMode::display_request_waiting() const {
  return parts_->channel.windowed_request() || parts_->channel.full_screen_request();
}

// Reads and clears in one step, so a request is served once however often it was sent. The
// full-screen flag is separate, and both may be waiting together.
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
