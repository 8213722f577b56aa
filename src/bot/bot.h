#pragma once
// A player of the adventure and the endless game with a player's hands only: each frame it reads
// what the screen shows (Sight) and hands in that frame's pointer, button, swap and hint. The gun travels its track as
// for a person; the bot aims, waits for the gun to stand on the line and lets go, or presses and holds the strong bug's
// pump.
//
// Strategies: `greedy` chooses at once (ShotChooser) when a Gun phase begins and again whenever
// the gun bug, the slot or the webs change; `human` first thinks for a drawn time (ThinkTime),
// while the bar drains and webs may fall, then chooses on the board as it stands. Both swap at
// most once a Gun phase, and both ask for a hint, once a Gun phase, when they see no shot.

#include <cstdint>
#include <optional>

#include "bot/shot_choice.h"
#include "bot/sight.h"
#include "bot/think_time.h"
#include "game/rules/level_play.h"

namespace quelt::bot {

enum class Strategy { greedy, human };

struct BotConfig {
  Strategy strategy = Strategy::greedy;
  ThinkTime think;  // the human's; the greedy bot does not think
};

class Bot {
 public:
  Bot(const BotConfig& config, uint64_t seed);

  // The input for the next frame of the level in sight.
  game::PlayInput input(const Sight& sight);

 private:
  struct Seen {
    int current = 0, next = 0;
    bool next_shows = false;
    int webbed = 0;
    bool operator==(const Seen&) const = default;
  };
  static Seen seen(const Sight& sight);
  // The frame's buttons; the pointer is added by `input`.
  game::PlayInput hands(const Sight& sight);
  void begin_gun_phase();
  void aim_at(game::Aim a);
  game::PlayInput shoot(const Sight& sight, game::PlayInput in);

  BotConfig config_;
  movie::SeededRandom random_;
  ShotChooser chooser_;
  double u_ = 150, v_ = -100;  // where the pointer is
  bool in_gun_ = false;
  int think_left_ = 0;
  std::optional<Seen> decided_on_;
  std::optional<Choice> choice_;
  bool swapped_ = false, hinted_ = false, pumping_ = false;
};

}  // namespace quelt::bot
