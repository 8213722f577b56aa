#include "channel/command_channel.h"

#include <iostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry/transaction.h"
#include "store/decimal.h"

namespace quelt::channel {
namespace {

// The per-mode values of the current player: their setter, their getter and its reply.
struct ModeValue {
  std::string_view setter, getter, prefix, reply;
};
constexpr ModeValue kModeValues[] = {
    {"setLevel", "getLevel", "Level", "last_lev"},           {"setTime", "getTime", "Time", "last_time"},
    {"setBombs", "getBombs", "Bombs", "last_bombs"},         {"setCages", "getCages", "Cages", "last_cages"},
    {"setGameScore", "getGameScore", "Score", "last_score"},
};

// Each mode's last game score, in the current player's record.
constexpr std::pair<std::string_view, std::string_view> kLastScores[] = {
    {"SaveAdvScore", "AdvScore"},
    {"SaveEndlScore", "EndlScore"},
    {"SavePuzzScore", "PuzzScore"},
};

// What a store command does to the channel once its transaction has landed.
struct Outcome {
  std::vector<std::pair<std::string, std::string>> replies;
  std::optional<std::string> current_player;
};

}  // namespace

CommandChannel::CommandChannel(store::Store& store, audio::SoundCommands& sounds, ReplyWriter& replies,
                               std::function<void()> on_exit)
    : store_(store), sounds_(sounds), replies_(replies), on_exit_(std::move(on_exit)) {}

void CommandChannel::flashFSCommand(const std::string& command, const std::string& args) {
  // What the movie sends for an unset variable or a failed number: the command is not meant.
  if (args == "undefined" || args == "NaN") return;
  if (command == "menuExit") windowed_request_ = true;
  if (!sound_command(command, args)) return;
  host_command(command, args);
}

bool CommandChannel::sound_command(const std::string& command, const std::string& args) {
  if (command == "SelectFile") {
    sounds_.SelectFile(args);
  } else if (command == "SetVolume") {
    auto n = store::parse_decimal(args);
    if (!n) return false;
    sounds_.SetVolume(*n);
  } else if (command == "Play") {
    sounds_.Play(args);
  } else if (command == "PlayRestart") {
    sounds_.PlayRestart(args);
  } else if (command.starts_with("SetTrack")) {
    // The track number is what follows "SetTrack" and one more character ("SetTrack_3").
    auto n = store::parse_decimal(command.size() > 9 ? std::string_view(command).substr(9) : "");
    if (!n) return false;
    sounds_.SetTrack(args, *n);
  } else if (command == "PlayLoop") {
    sounds_.PlayLoop(args);
  } else if (command == "Stop") {
    sounds_.Stop(args);
  } else if (command == "Pause") {
    sounds_.Pause(args);
  }
  return true;
}

void CommandChannel::host_command(const std::string& command, const std::string& args) {
  // Runs `work` as one transaction; its replies and its change of player follow only once it has
  // landed. A store that fails leaves the command undone.
  auto in_store = [&](auto&& work) {
    Outcome outcome;
    try {
      registry::Transaction tx(store_.registry());
      outcome = work();
      tx.commit();
    } catch (const registry::Error& e) {
      std::cerr << "quelt: the command \"" << command << "\" failed: " << e.what() << '\n';
      if (!std::exchange(told_failure_, true)) replies_.SetVariable("store_state", "failed");
      return;
    }
    if (outcome.current_player) current_player_ = std::move(*outcome.current_player);
    for (const auto& [name, value] : outcome.replies) replies_.SetVariable(name, value);
  };
  store::Players& players = store_.players();

  if (command == "Exit") {
    on_exit_();
  } else if (command == "getHighScore") {
    in_store([&] {
      Outcome o;
      if (auto hisco = store_.high_scores().read_text()) o.replies.emplace_back("hisco", *hisco);
      return o;
    });
  } else if (command == "setPlayer") {
    current_player_ = args;
  } else if (command == "setGameType") {
    if (auto n = store::parse_decimal(args)) game_type_ = *n;
  } else if (command == "saveScore") {
    auto score = store::parse_decimal(args);
    if (!score) return;
    in_store([&] {
      store_.high_scores().offer(game_type_, current_player_, *score);
      return Outcome{};
    });
  } else if (command == "getPlayers") {
    in_store([&] {
      auto listing = players.list();
      return Outcome{{{"players", listing.text}}, listing.last_player};
    });
  } else if (command == "newPlayer") {
    in_store([&] {
      players.create(args);
      return Outcome{{}, args};
    });
  } else if (command == "setLastPlayer") {
    in_store([&] {
      players.set_last(args);
      return Outcome{{}, args};
    });
  } else if (command == "getLastPlayer") {
    in_store([&] {
      std::string last = players.last();
      return Outcome{{{"last_player", last}}, last};
    });
  } else if (command == "deletePlayer") {
    in_store([&] { return Outcome{{}, players.mark_deleted(args)}; });
  } else if (command == "setSoundVolume" || command == "setMusicVolume") {
    in_store([&] {
      store_.volumes().store(command == "setSoundVolume" ? store::kSoundVolume : store::kMusicVolume, args);
      return Outcome{};
    });
  } else if (command == "doFullScreen") {
    full_screen_request_ = true;
  } else if (command == "undoFullScreen") {
    windowed_request_ = true;
  } else if (command == "getPLScores") {
    in_store([&] {
      Outcome o;
      for (const auto& s : players.scores(args)) {
        o.replies.emplace_back("adv_score", s.adv);
        o.replies.emplace_back("endl_score", s.endl);
        o.replies.emplace_back("puzz_score", s.puzz);
      }
      return o;
    });
  } else if (command == "getVolumes") {
    in_store([&] {
      return Outcome{{{"volumeSound", store_.volumes().read(store::kSoundVolume)},
                      {"volumeMusic", store_.volumes().read(store::kMusicVolume)}},
                     std::nullopt};
    });
  } else {
    for (const auto& v : kModeValues) {
      if (command == v.setter) {
        in_store([&] {
          players.store_mode_value(current_player_, v.prefix, game_type_, args);
          return Outcome{};
        });
      } else if (command == v.getter) {
        in_store([&] {
          Outcome o;
          if (auto value = players.read_mode_value(args, v.prefix, game_type_))
            o.replies.emplace_back(std::string(v.reply), *value);
          return o;
        });
      }
    }
    for (const auto& score : kLastScores) {
      if (command == score.first) {
        in_store([&] {
          players.store_value(current_player_, score.second, args);
          return Outcome{};
        });
      }
    }
  }
}

}  // namespace quelt::channel
