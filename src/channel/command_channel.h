#pragma once
// The one channel from the movie to the host: every command the movie sends arrives at
// flashFSCommand, which acts on it and answers through root variables. It also holds the small
// run-time state the commands share: the current player, the game type and the host's two
// display-mode requests.
//
// Text: this build's 8-bit code page is UTF-8, the movie's own, so arguments are used and stored
// as they arrive and replies go back unchanged.

#include <cstdint>
#include <functional>
#include <string>

#include "audio/sound_commands.h"
#include "channel/reply_writer.h"
#include "store/store.h"

namespace quelt::channel {

class CommandChannel {
 public:
  CommandChannel(store::Store& store, audio::SoundCommands& sounds, ReplyWriter& replies,
                 std::function<void()> on_exit);

  // Handles one command to the end, replies included. Commands that fail to store say so on
  // standard error, store nothing and answer nothing; the first of them also tells the player,
  // through the root variable "store_state" = "failed".
  void flashFSCommand(const std::string& command, const std::string& args);

  // Raised by "undoFullScreen" and "menuExit", "doFullScreen"; served and cleared by the host.
  bool windowed_request() const { return windowed_request_; }
  bool full_screen_request() const { return full_screen_request_; }
  void clear_windowed_request() { windowed_request_ = false; }
  void clear_full_screen_request() { full_screen_request_ = false; }

  const std::string& current_player() const { return current_player_; }
  int32_t game_type() const { return game_type_; }

 private:
  // False when the command named a number that does not convert: the command stops there.
  bool sound_command(const std::string& command, const std::string& args);
  void host_command(const std::string& command, const std::string& args);

  store::Store& store_;
  audio::SoundCommands& sounds_;
  ReplyWriter& replies_;
  std::function<void()> on_exit_;

  std::string current_player_;
  int32_t game_type_ = 0;
  bool windowed_request_ = false;
  bool full_screen_request_ = false;
  bool told_failure_ = false;
};

}  // namespace quelt::channel
