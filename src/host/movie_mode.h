#pragma once
// What the host owns only in movie mode: the store, the sound bank and the command channel with
// its run-time state and display-mode requests.

#include <filesystem>
#include <memory>
#include <string>

namespace quelt::audiolib {
class AudioLib;
}
namespace quelt::language {
class Languages;
}

namespace quelt::host {

class Host;

class MovieMode {
 public:
  // `store_file`: where the players are kept; empty for the player's own store. `languages`: those
  // the game could speak.
  MovieMode(Host& host, audiolib::AudioLib& audio, const std::filesystem::path& store_file,
            language::Languages& languages);
  ~MovieMode();

  // Initialises the audio library and loads the sound bank, clearing both selections; a failure
  // shows in the window's title.
  void start_sound();
  // The music and the 29 effects, in table order, once.
  void free_sound();

  // The volumes a first run starts with.
  void write_first_run_defaults();
  // What the movie is told of the store before it boots: "ok" when this run's changes are kept,
  // "read-only" when the store is read but not written, "none" when there is none.
  const char* store_state() const;

  // The language the player chose, as the store keeps it (perhaps none the game speaks); and the
  // language the game speaks, which "setLanguage" changes.
  std::string stored_language();
  const std::string& language() const;
  void set_language(std::string code);

  void flashFSCommand(const std::string& command, const std::string& args);
  bool display_request_waiting() const;
  bool take_windowed_request();
  bool take_full_screen_request();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quelt::host
