#pragma once
// Player records: the list of players, the last player, and each player's saved progress and
// last scores. Records are "Players\Player 1", "Player 2", ... read from 1 until one is missing,
// never removed; a deleted record is one whose name has become "deleted".
//
// The caller (the command channel) owns the current player name and the game type and runs each
// call inside one registry transaction.
//
// The records' names are read in one go and kept while the store has not changed under this
// class (registry::Registry::stamp); every write of a record's name goes through here. They are
// read as the store opens, so that no command of the game waits for a long list to be read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"

namespace quelt::store {

class Players {
 public:
  explicit Players(registry::Registry& registry);

  struct Listing {
    std::string text;                        // "players": last player, then "," and each name
    std::optional<std::string> last_player;  // the stored last player, when the players key exists
  };
  // "getPlayers". Remembers the highest record number it listed, for create().
  Listing list();

  // "newPlayer": a record one above the highest listed one, made the last player.
  void create(const std::string& name);
  // "setLastPlayer".
  void set_last(const std::string& name);
  // "getLastPlayer": the stored last player, or "undefined" when there is none.
  std::string last();
  // "deletePlayer": marks every record of that name deleted. Gives the stored last player, or
  // nothing when there is no players key.
  std::optional<std::string> mark_deleted(const std::string& name);

  // The setters: `prefix` + the game type's mode word := text, in the last record named `player`.
  // False when refused (a game type outside 0 to 2) or when no record has that name.
  bool store_mode_value(const std::string& player, std::string_view prefix, int32_t game_type, const std::string& text);
  // "SaveAdvScore" and the like: a value of a fixed name in the last record named `player`.
  bool store_value(const std::string& player, std::string_view value_name, const std::string& text);

  // The getters: the value in the last record named `player`, empty when none. Nothing when the
  // game type is outside 0 to 2 and a record of that name exists.
  std::optional<std::string> read_mode_value(const std::string& player, std::string_view prefix, int32_t game_type);

  struct Scores {
    std::string adv, endl, puzz;
  };
  // "getPLScores": the scores of every record named `player`, in record order.
  std::vector<Scores> scores(const std::string& player);

 private:
  struct Record {
    registry::Key key;
    std::string name;
  };
  // Records 1, 2, ... up to the first number that is missing.
  std::vector<Record>& records();
  void read_records();
  Record* last_record_named(const std::string& player);

  registry::Registry& registry_;
  int32_t highest_listed_ = 0;
  std::vector<Record> records_;
  std::optional<registry::Registry::Stamp> records_stamp_;  // when records_ was last right
};

}  // namespace quelt::store
