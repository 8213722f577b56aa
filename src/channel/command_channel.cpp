#include "channel/command_channel.h"

#include <iostream>
#include <string_view>
#include <utility>

#include "platform/registry/transaction.h"
#include "store/decimal.h"

namespace quelt::channel {

CommandChannel::CommandChannel(store::Store& store, audio::SoundCommands& sounds, ReplyWriter& replies,
                               std::function<void()> on_exit, language::Languages* languages)
    : context_(store, sounds, std::move(on_exit), languages ? *languages : russian_only_), replies_(replies) {}

void CommandChannel::flashFSCommand(const std::string& command, const std::string& args) {
  // What the movie sends for an unset variable or a failed number: the command is not meant.
  if (args == "undefined" || args == "NaN") return;
  // The first row that takes the command is the only one (command_table.h).
  for (const Command& row : command_table()) {
    if (row.takes(command)) {
      run(row, command, args);
      return;
    }
  }
}

void CommandChannel::run(const Command& row, const std::string& command, const std::string& args) {
  std::optional<int32_t> number = 0;
  if ((row.needs & kNumber) != 0) number = store::parse_decimal(args);
  if ((row.needs & kTrackNumber) != 0) {
    // What follows the name and one more character ("SetTrack_3").
    const size_t from = row.name.size() + 1;
    number = store::parse_decimal(command.size() > from ? std::string_view(command).substr(from) : "");
  }
  if (!number) return;  // the command stops here, with no reply

  const Call call{context_, row, args, *number};
  if ((row.needs & kStore) == 0) {
    land(row.act(call));
  } else if (auto outcome = in_store(call, command)) {
    land(std::move(*outcome));
  }
}

std::optional<Outcome> CommandChannel::in_store(const Call& call, const std::string& command) {
  try {
    registry::Transaction tx(context_.store.registry());
    Outcome outcome = call.row.act(call);
    tx.commit();
    return outcome;
  } catch (const registry::Error& e) {
    std::cerr << "quelt: the command \"" << command << "\" failed: " << e.what() << '\n';
    if (!std::exchange(told_failure_, true)) replies_.SetVariable("store_state", "failed");
    return std::nullopt;
  }
}

void CommandChannel::land(Outcome outcome) {
  if (outcome.current_player) context_.current_player = std::move(*outcome.current_player);
  if (outcome.language) context_.language = std::move(*outcome.language);
  for (const auto& [name, value] : outcome.replies) replies_.SetVariable(name, value);
}

}  // namespace quelt::channel
