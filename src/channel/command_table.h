#pragma once
// Every command the channel knows, as one table in the order the channel tests the names: the
// name, what the command needs before it acts, and the act.
//
// The sound commands form a chain that takes its first match, with "SetTrack", which takes every
// name that begins with it, before "PlayLoop", "Stop" and "Pause"; every other row is tested on
// its own, whether or not a sound command matched. No name is taken by two rows, which the table
// proves as it compiles, so the first row that takes a name is the one row that acts on it: the
// order can never decide between two. A command whose argument is "undefined" or "NaN" reaches
// no row at all.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/sound_commands.h"
#include "language/languages.h"
#include "store/store.h"

namespace quelt::channel {

// The host's parts the commands reach, and the small run-time state they share.
struct CommandContext {
  CommandContext(store::Store& s, audio::SoundCommands& bank, std::function<void()> exit, language::Languages& spoken)
      : store(s), sounds(bank), on_exit(std::move(exit)), languages(spoken) {}

  store::Store& store;
  audio::SoundCommands& sounds;
  std::function<void()> on_exit;
  language::Languages& languages;  // those the game could speak

  std::string language{language::kOwnLanguage};  // the one it speaks
  std::string current_player;
  int32_t game_type = 0;
  bool windowed_request = false;
  bool full_screen_request = false;
};

// What a command leaves for the channel to do once it has acted: its replies, a new current
// player, another language to speak. A command that needs the store changes nothing else, so
// that a transaction that fails leaves everything as it was.
struct Outcome {
  std::vector<std::pair<std::string, std::string>> replies;
  std::optional<std::string> current_player;
  std::optional<std::string> language = std::nullopt;
};

// What a command needs before it acts, as bits.
enum Needs : unsigned {
  kNothing = 0,
  // A decimal number in the argument; when it does not convert, the command stops there.
  kNumber = 1u << 0,
  // A track number in the name: the row takes every name that begins with its own, and reads the
  // number from the tenth character on ("SetTrack_3"); without one the command stops there.
  kTrackNumber = 1u << 1,
  // One transaction of the store: its outcome follows only once it has landed.
  kStore = 1u << 2,
};

struct Command;

// One command as it arrives at its row.
struct Call {
  CommandContext& context;
  const Command& row;
  const std::string& args;
  int32_t number;  // read for kNumber and kTrackNumber, 0 otherwise
};

struct Command {
  std::string_view name;
  unsigned needs;
  Outcome (*act)(const Call&);
  // For the rows that share an act: the stored value it reads or writes and the variable it
  // answers in.
  std::string_view value_name = {};
  std::string_view reply = {};

  constexpr bool takes(std::string_view command) const {
    return (needs & kTrackNumber) != 0 ? command.starts_with(name) : command == name;
  }
};

std::span<const Command> command_table();

}  // namespace quelt::channel
