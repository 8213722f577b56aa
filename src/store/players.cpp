#include "store/players.h"

#include <charconv>

#include "store/keys.h"

namespace quelt::store {
namespace {

// The number N of a record key named "Player N" (in any case, as the key's path is found), or 0
// when the name is no record's: player_key(N) spells N without sign or leading zero.
int32_t record_number(std::string_view child) {
  constexpr std::string_view kWord = "player ";
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (child.size() <= kWord.size()) return 0;
  for (size_t i = 0; i < kWord.size(); ++i)
    if (lower(child[i]) != kWord[i]) return 0;
  const std::string_view digits = child.substr(kWord.size());
  if (digits.front() < '1' || digits.front() > '9') return 0;
  int32_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return error == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

}  // namespace

Players::Players(registry::Registry& registry) : registry_(registry) {
  try {
    records();
  } catch (const registry::Error&) {
    // The first command that needs them reads them, and says what fails.
  }
}

std::vector<Players::Record>& Players::records() {
  const registry::Registry::Stamp now = registry_.stamp();
  if (records_stamp_ != now) {
    records_stamp_.reset();  // until the read has succeeded
    read_records();
    records_stamp_ = now;
  }
  return records_;
}

// One read of every key under the players key, then the walk from 1 until a number is missing,
// as if each record were opened in turn: it cannot go past as many records as there are keys.
void Players::read_records() {
  std::vector<registry::Registry::Child> children = registry_.children(kPlayersKey, "Name");
  std::vector<registry::Registry::Child*> by_number(children.size() + 1, nullptr);
  for (auto& child : children)
    if (const int32_t n = record_number(child.name); n > 0 && static_cast<size_t>(n) < by_number.size())
      by_number[static_cast<size_t>(n)] = &child;
  records_.clear();
  for (size_t n = 1; n < by_number.size() && by_number[n]; ++n)
    records_.push_back({by_number[n]->key, std::move(by_number[n]->value)});
}

Players::Record* Players::last_record_named(const std::string& player) {
  Record* found = nullptr;
  for (Record& record : records())
    if (record.name == player) found = &record;
  return found;
}

Players::Listing Players::list() {
  highest_listed_ = 0;
  auto players = registry_.open_key(kPlayersKey);
  if (!players) return {};
  Listing listing{players->read("Last Player"), std::nullopt};
  listing.last_player = listing.text;
  const std::vector<Record>& all = records();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].name == kDeleted) continue;
    listing.text += ",";
    listing.text += all[i].name;
    highest_listed_ = static_cast<int32_t>(i + 1);
  }
  return listing;
}

void Players::create(const std::string& name) {
  registry_.create_key(kPlayersKey).write("Last player", name);
  // One above the highest listed record, as the player list showed it. Another copy of the game
  // may have added records since that list was made: a record still in use is never overwritten.
  std::vector<Record>& known = records();
  int32_t n = highest_listed_ + 1;
  while (auto record = registry_.open_key(player_key(n))) {
    if (record->read("Name") == kDeleted) break;
    ++n;
  }
  registry::Key record = registry_.create_key(player_key(n));
  record.write("Name", name);
  // The records as walked now: a new one at the end may join those past a gap it filled.
  if (static_cast<size_t>(n) <= known.size()) {
    known[static_cast<size_t>(n) - 1].name = name;
  } else if (static_cast<size_t>(n) == known.size() + 1) {
    known.push_back({record, name});
    while (auto next = registry_.open_key(player_key(static_cast<int32_t>(known.size()) + 1)))
      known.push_back({*next, next->read("Name")});
  }
  record.write("LevelAdventure", "1");
  record.write("LevelSpeed", "1");
  record.write("LevelLogic", "1");
  record.write("TimeAdventure", "96");
  record.write("ScoreAdventure", "0");
  record.write("AdvScore", "0");
  record.write("EndlScore", "0");
  record.write("PuzzScore", "0");
}

void Players::set_last(const std::string& name) { registry_.create_key(kPlayersKey).write("Last player", name); }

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
  for (Record& record : records()) {
    if (record.name != name) continue;
    record.key.write("name", kDeleted);
    record.name = kDeleted;
  }
  return last;
}

bool Players::store_mode_value(const std::string& player, std::string_view prefix, int32_t game_type,
                               const std::string& text) {
  auto mode = mode_word(game_type);
  return mode && store_value(player, std::string(prefix) + std::string(*mode), text);
}

bool Players::store_value(const std::string& player, std::string_view value_name, const std::string& text) {
  Record* record = last_record_named(player);
  if (!record) return false;
  record->key.write(value_name, text);
  return true;
}

std::optional<std::string> Players::read_mode_value(const std::string& player, std::string_view prefix,
                                                    int32_t game_type) {
  auto mode = mode_word(game_type);
  std::string answer;
  for (const Record& record : records()) {
    if (record.name != player) continue;
    if (!mode) return std::nullopt;
    answer = record.key.read(std::string(prefix) + std::string(*mode));
  }
  return answer;
}

std::vector<Players::Scores> Players::scores(const std::string& player) {
  std::vector<Scores> found;
  for (const Record& record : records())
    if (record.name == player)
      found.push_back({record.key.read("AdvScore"), record.key.read("EndlScore"), record.key.read("PuzzScore")});
  return found;
}

}  // namespace quelt::store
