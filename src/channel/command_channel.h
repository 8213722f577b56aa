#pragma once
// The one channel from the movie to the host: every command the movie sends arrives at
// flashFSCommand, which runs the rows of the command table that take it (channel/command_table.h)
// and answers through root variables. It also holds the small run-time state the commands share:
// the current player, the game type, the host's two display-mode requests and the language the
// game speaks.
//
// Text: this build's 8-bit code page is UTF-8, the movie's own, so arguments are used and stored
// as they arrive and replies go back unchanged.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "audio/sound_commands.h"
#include "channel/command_table.h"
#include "channel/reply_writer.h"
#include "store/store.h"

namespace quelt::channel {

class CommandChannel {
 public:
  // `languages`: those the game could speak, when another than Russian.
  CommandChannel(store::Store& store, audio::SoundCommands& sounds, ReplyWriter& replies, std::function<void()> on_exit,
                 language::Languages* languages = nullptr);

  // Handles one command to the end, replies included. Commands that fail to store say so on
  // standard error, store nothing and answer nothing; the first of them also tells the player,
  // through the root variable "store_state" = "failed".
  void flashFSCommand(const std::string& command, const std::string& args);

  // Raised by "undoFullScreen" and "menuExit", "doFullScreen"; served and cleared by the host.
  bool windowed_request() const { return context_.windowed_request; }
  bool full_screen_request() const { return context_.full_screen_request; }
  void clear_windowed_request() { context_.windowed_request = false; }
  void clear_full_screen_request() { context_.full_screen_request = false; }

  // The language the game speaks: the one it started in until "setLanguage" chooses another,
  // which the host then hands the movie.
  const std::string& language() const { return context_.language; }
  void set_language(std::string code) { context_.language = std::move(code); }

  const std::string& current_player() const { return context_.current_player; }
  int32_t game_type() const { return context_.game_type; }

 private:
  // Acts on the command unless the row needs a number that does not convert.
  void run(const Command& row, const std::string& command, const std::string& args);
  // Runs `call` as one transaction. A store that fails leaves the command undone and says so.
  std::optional<Outcome> in_store(const Call& call, const std::string& command);
  void land(Outcome outcome);

  language::Languages russian_only_;
  CommandContext context_;
  ReplyWriter& replies_;
  bool told_failure_ = false;
};

}  // namespace quelt::channel
