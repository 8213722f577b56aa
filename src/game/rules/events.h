#pragma once
// What one frame of play gives out: the cues to sound or stop, the banners and the moments the
// game's clip shows. The model only collects them; the clip plays and draws them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::game {

// A cue to `snd`, or to `sndstop` when `stop` is set. The names are the game's own literals.
struct Cue {
  std::string_view name;
  bool stop = false;
  bool operator==(const Cue&) const = default;
};

// A banner: a special bug's name when it is drawn, or a combo (N + " X КОМБО") with the points
// of the turn.
struct Banner {
  std::string text;
  std::optional<int> points;
  bool operator==(const Banner&) const = default;
};

// What happened in one frame, in the order it arose. Cleared at the start of every tick.
struct PlayEvents {
  std::vector<Cue> cues;  // may name a cue twice; the clip plays each at most once a frame
  std::vector<Banner> banners;
  bool refused = false;         // a shot or a pump was refused: the gun plays its refusal
  bool look_up = false;         // the gun's first ready frame: the target's entry bug looks up
  bool arrival = false;         // a new bug stands in the gun (swap, upgrade, the end of its flight)
  bool bar_blink = false;       // points reached the bar
  int cleared = 0;              // bugs a clearing step took this frame (a group was cleared if > 0)
  bool level_complete = false;  // the bar was full at the Gun phase: the fly-off begins
  bool game_lost = false;       // the bar ran out

  void clear() {
    cues.clear();
    banners.clear();
    refused = look_up = arrival = bar_blink = level_complete = game_lost = false;
    cleared = 0;
  }
  void snd(std::string_view name) { cues.push_back({name, false}); }
  void sndstop(std::string_view name) { cues.push_back({name, true}); }
};

// One of three numbered cues ("bugs_hit_1" to "bugs_hit_3", ...), k from 0 to 2.
std::string_view bugs_hit(int k);
std::string_view chainblow(int k);
std::string_view combo_cue(int k);
// "bomb_1" to "bomb_5".
std::string_view bomb_cue(int level);

}  // namespace quelt::game
