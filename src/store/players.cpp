#include "store/players.h"

#include <limits>

#include "store/keys.h"

namespace quelt::store {
namespace {

constexpr std::string_view kDeleted = "deleted";

}  // namespace

template <class Each>
void Players::scan(Each&& each) {
  for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
    auto record = registry_.open_key(player_key(n));
    if (!record) return;
    if (!each(n, *record, record->read("Name"))) return;
  }
}

std::optional<registry::Key> Players::last_record_named(const std::string& player) {
  std::optional<registry::Key> found;
  scan([&](int32_t, registry::Key& record, const std::string& name) {
    if (name == player) found = record;
    return true;
  });
  return found;
}

Players::Listing Players::list() {
  highest_listed_ = 0;
  auto players = registry_.open_key(kPlayersKey);
  if (!players) return {};
  Listing listing{players->read("Last Player"), std::nullopt};
  listing.last_player = listing.text;
  scan([&](int32_t n, registry::Key&, const std::string& name) {
    if (name != kDeleted) {
      listing.text += ",";
      listing.text += name;
      highest_listed_ = n;
    }
    return true;
  });
  return listing;
}

void Players::create(const std::string& name) {
  registry_.create_key(kPlayersKey).write("Last player", name);
  // One above the highest listed record, as the player list showed it. Another copy of the game
  // may have added records since that list was made: a record still in use is never overwritten.
  int32_t n = highest_listed_ + 1;
  while (auto record = registry_.open_key(player_key(n))) {
    if (record->read("Name") == kDeleted) break;
    ++n;
  }
  registry::Key record = registry_.create_key(player_key(n));
  record.write("Name", name);
  record.write("LevelAdventure", "1");
  record.write("LevelSpeed", "1");
  record.write("LevelLogic", "1");
  record.write("TimeAdventure", "96");
  record.write("ScoreAdventure", "0");
  record.write("AdvScore", "0");
  record.write("EndlScore", "0");
  record.write("PuzzScore", "0");
}

void Players::set_last(const std::string& name) {
  registry_.create_key(kPlayersKey).write("Last player", name);
}

std::string Players::last() {
  std::string last;
  try {
    last = registry_.create_key(kPlayersKey).read("Last player");
  } catch (const registry::Error&) {
    // A store that cannot be written has no players key to make: nobody played last.
  }
  return last.empty() ? "undefined" : last;
}

std::optional<std::string> Players::mark_deleted(const std::string& name) {
  auto players = registry_.open_key(kPlayersKey);
  if (!players) return std::nullopt;
  std::string last = players->read("Last Player");
  scan([&](int32_t, registry::Key& record, const std::string& record_name) {
    if (record_name == name) record.write("name", kDeleted);
    return true;
  });
  return last;
}

bool Players::store_mode_value(const std::string& player, std::string_view prefix,
                               int32_t game_type, const std::string& text) {
  auto mode = mode_word(game_type);
  return mode && store_value(player, std::string(prefix) + std::string(*mode), text);
}

bool Players::store_value(const std::string& player, std::string_view value_name,
                          const std::string& text) {
  auto record = last_record_named(player);
  if (!record) return false;
  record->write(value_name, text);
  return true;
}

std::optional<std::string> Players::read_mode_value(const std::string& player,
                                                    std::string_view prefix, int32_t game_type) {
  auto mode = mode_word(game_type);
  std::string answer;
  bool refused = false;
  scan([&](int32_t, registry::Key& record, const std::string& name) {
    if (name != player) return true;
    if (!mode) {
      refused = true;
      return false;
    }
    answer = record.read(std::string(prefix) + std::string(*mode));
    return true;
  });
  if (refused) return std::nullopt;
  return answer;
}

std::vector<Players::Scores> Players::scores(const std::string& player) {
  std::vector<Scores> found;
  scan([&](int32_t, registry::Key& record, const std::string& name) {
    if (name == player)
      found.push_back(
          {record.read("AdvScore"), record.read("EndlScore"), record.read("PuzzScore")});
    return true;
  });
  return found;
}

}  // namespace quelt::store
