/*
 * Carries out named commands against the sound bank, the store and the shared context, through
 * small functions bound to names by a compile-time table. Each function gets a Call whose number
 * is already converted when its row asks for one, and whose row supplies the value and reply
 * names, so one function can serve several rows. Results go back in an Outcome. Functions on
 * kStore rows leave the context alone, because their transaction may still fail; the others may
 * change it at once.
 */
#include "channel/command_table.h"

#include <string>
#include <utility>

namespace quelt::channel {
namespace {

Outcome raise_windowed(const Call& c) {
  c.context.windowed_request = true;
  return {};
}

Outcome raise_full_screen(const Call& c) {
  c.context.full_screen_request = true;
  return {};
}

// A sound command that names its sound in the argument.
template <void (audio::SoundCommands::*command)(const std::string&)>
Outcome on_sound(const Call& c) {
  (c.context.sounds.*command)(c.args);
  return {};
}

Outcome set_volume(const Call& c) {
  c.context.sounds.SetVolume(c.number);
  return {};
}

Outcome set_track(const Call& c) {
  // The number comes from the command's name and the argument is passed on whole: "SetTrack_3"
  // with the argument "x" becomes SetTrack("x", 3).
  c.context.sounds.SetTrack(c.args, c.number);
  return {};
}

Outcome exit_program(const Call& c) {
  c.context.on_exit();
  return {};
}

Outcome read_high_scores(const Call& c) {
  Outcome o;
  // When there is no text, no reply is sent at all, rather than an empty one.
  if (auto hisco = c.context.store.high_scores().read_text()) o.replies.emplace_back("hisco", std::move(*hisco));
  return o;
}

Outcome set_player(const Call& c) { return {{}, c.args}; }

Outcome set_game_type(const Call& c) {
  // Stays in force for later commands: offer_score, store_mode_value and read_mode_value all
  // choose by it, so "setGameType" has to come before them.
  c.context.game_type = c.number;
  return {};
}

Outcome offer_score(const Call& c) {
  c.context.store.high_scores().offer(c.context.game_type, c.context.current_player, c.number);
  return {};
}

Outcome list_players(const Call& c) {
  // Listing also selects: the last player found here goes back as the current one.
  auto listing = c.context.store.players().list();
  return {{{"players", std::move(listing.text)}}, std::move(listing.last_player)};
}

Outcome new_player(const Call& c) {
  c.context.store.players().create(c.args);
  // The name goes back in the Outcome instead of straight into the context, so a failed
  // transaction leaves the previous player current.
  return {{}, c.args};
}

Outcome set_last_player(const Call& c) {
  c.context.store.players().set_last(c.args);
  return {{}, c.args};
}

Outcome read_last_player(const Call& c) {
  std::string last = c.context.store.players().last();
  // Used twice, so it is copied and not moved. An empty name still replaces the current player,
  // because the optional then holds an empty string.
  return {{{"last_player", last}}, last};
}

Outcome delete_player(const Call& c) { return {{}, c.context.store.players().mark_deleted(c.args)}; }

// The current player's value of the current game's mode ("LevelSpeed").
Outcome store_mode_value(const Call& c) {
  // The argument is the value and the player comes from the context; read_mode_value takes the
  // player from the argument instead.
  c.context.store.players().store_mode_value(c.context.current_player, c.row.value_name, c.context.game_type, c.args);
  return {};
}

// The named player's value of the current game's mode.
Outcome read_mode_value(const Call& c) {
  Outcome o;
  if (auto value = c.context.store.players().read_mode_value(c.args, c.row.value_name, c.context.game_type))
    o.replies.emplace_back(c.row.reply, std::move(*value));
  return o;
}

// A mode's last game score, in the current player's record.
Outcome store_last_score(const Call& c) {
  c.context.store.players().store_value(c.context.current_player, c.row.value_name, c.args);
  return {};
}

Outcome read_last_scores(const Call& c) {
  Outcome o;
  // Each element adds three replies under the same three names, so two elements give six, and
  // their order is what tells them apart.
  for (auto& s : c.context.store.players().scores(c.args)) {
    o.replies.emplace_back("adv_score", std::move(s.adv));
    o.replies.emplace_back("endl_score", std::move(s.endl));
    o.replies.emplace_back("puzz_score", std::move(s.puzz));
  }
  return o;
}

Outcome store_volume(const Call& c) {
  // Only records the text; the sound bank's volume changes through "SetVolume".
  c.context.store.volumes().store(c.row.value_name, c.args);
  return {};
}

Outcome read_volumes(const Call& c) {
  store::Volumes& volumes = c.context.store.volumes();
  return {{{"volumeSound", volumes.read(store::kSoundVolume)}, {"volumeMusic", volumes.read(store::kMusicVolume)}},
          std::nullopt};
}

Outcome read_language(const Call& c) { return {{{"language", c.context.language}}, std::nullopt}; }

// The player's choice on the options screen, kept when the game speaks that language, and spoken
// from then on; any other is refused without a word.
Outcome store_language(const Call& c) {
  if (!c.context.languages.speaks(c.args)) return {};
  c.context.store.language().store(c.args);
  // The nullopt keeps the current player. The language travels in the Outcome, so it is not spoken
  // unless the store has kept it.
  return {{}, std::nullopt, c.args};
}

// In the order the channel tests the names: "menuExit", the sound chain, then the rest.
constexpr Command kCommands[] = {
    {"menuExit", kNothing, raise_windowed},

    {"SelectFile", kNothing, on_sound<&audio::SoundCommands::SelectFile>},
    {"SetVolume", kNumber, set_volume},
    {"Play", kNothing, on_sound<&audio::SoundCommands::Play>},
    {"PlayRestart", kNothing, on_sound<&audio::SoundCommands::PlayRestart>},
    {"SetTrack", kTrackNumber, set_track},
    {"PlayLoop", kNothing, on_sound<&audio::SoundCommands::PlayLoop>},
    {"Stop", kNothing, on_sound<&audio::SoundCommands::Stop>},
    {"Pause", kNothing, on_sound<&audio::SoundCommands::Pause>},

    {"Exit", kNothing, exit_program},
    {"getHighScore", kStore, read_high_scores},
    {"setPlayer", kNothing, set_player},
    {"setGameType", kNumber, set_game_type},
    {"saveScore", kNumber | kStore, offer_score},
    {"getPlayers", kStore, list_players},
    {"newPlayer", kStore, new_player},
    {"setLastPlayer", kStore, set_last_player},
    {"getLastPlayer", kStore, read_last_player},
    {"deletePlayer", kStore, delete_player},
    {"setLevel", kStore, store_mode_value, "Level"},
    {"setTime", kStore, store_mode_value, "Time"},
    {"setBombs", kStore, store_mode_value, "Bombs"},
    {"setCages", kStore, store_mode_value, "Cages"},
    {"setGameScore", kStore, store_mode_value, "Score"},
    {"SaveAdvScore", kStore, store_last_score, "AdvScore"},
    {"SaveEndlScore", kStore, store_last_score, "EndlScore"},
    {"SavePuzzScore", kStore, store_last_score, "PuzzScore"},
    {"setSoundVolume", kStore, store_volume, store::kSoundVolume},
    {"setMusicVolume", kStore, store_volume, store::kMusicVolume},
    {"doFullScreen", kNothing, raise_full_screen},
    {"undoFullScreen", kNothing, raise_windowed},
    {"getLevel", kStore, read_mode_value, "Level", "last_lev"},
    {"getTime", kStore, read_mode_value, "Time", "last_time"},
    {"getBombs", kStore, read_mode_value, "Bombs", "last_bombs"},
    {"getCages", kStore, read_mode_value, "Cages", "last_cages"},
    {"getGameScore", kStore, read_mode_value, "Score", "last_score"},
    {"getPLScores", kStore, read_last_scores},
    {"getVolumes", kStore, read_volumes},
    {"getLanguage", kNothing, read_language},
    {"setLanguage", kStore, store_language},
};

// Whether any name is taken by two rows: two of the same name, or one that begins with the name
// of a row that takes every name beginning with its own.
constexpr bool some_name_taken_twice() {
  // Tries every ordered pair, since taking is one-sided: "SetTrack" would take a new row named
  // "SetTrackFade", but not the reverse. A row is not compared with itself, as it takes its own
  // name.
  for (const Command& a : kCommands)
    for (const Command& b : kCommands)
      if (&a != &b && a.takes(b.name)) return true;
  return false;
}
static_assert(!some_name_taken_twice(), "a command name that two rows take: which acts would rest on their order");

}  // namespace

// The span refers to an array with static storage, so callers may keep it for the whole run.
std::span<const Command> command_table() { return kCommands; }

}  // namespace quelt::channel
