#pragma once
// What happens in a frame of play, as the rules tell it: typed events, in the order they happen.
// The rules name no cue and write no text. The game's screen turns the events into cues, banners
// and moments of its pictures; the bot and quelt-sim count them. Where a sound has variants, the
// rules draw which one (its number, 1 to 3) where the draw has always been, so that a seed plays
// the same game.

#include <variant>
#include <vector>

#include "game/rules/board.h"

namespace quelt::game {

// A shot leaves the gun: a normal, strong or destroying bug into its line with `power`, or the
// rainbow bug across it (power 0). `hit`: the sound of the bug going in, none (0) for the rainbow.
struct ShotFired {
  Aim aim;
  int code = 0;
  int power = 0;
  int hit = 0;
};
struct RainbowFlies {};  // the rainbow bug sets off across its line
struct ShotRefused {};   // a shot or a pump refused: nothing moves, the gun bug shakes its head
struct PumpStarted {};   // a strong bug's gauge starts to fill
struct PumpStopped {};   // ... and stops, the bug not fired
struct GunReady {};      // the gun has reached its line: the line's entry bug looks up
struct GunLoaded {};     // a new bug stands in the gun: a swap, an upgrade, the end of its flight

// Gravity or the refill moved bugs; `hit` the sound of their landing.
struct BugsLanded {
  int hit = 0;
};
// A clearing step takes `bugs` bugs off the board (its groups', and a destroying bug's colour).
struct StepCleared {
  int bugs = 0;
};
// A bug of the destroying bug's target colour goes (cleared or exploding, as the next event says).
struct BugDestroyed {
  Cell cell;
};
// A bug bursts: in a group, or beside a blast. `colour` its colour class, `chain` its sound.
struct BugCleared {
  Cell cell;
  int colour = 0;
  int chain = 0;
};
// A group's seed: its colour fades into a bomb (at once, without fading, in the endless game), or a
// landed destroying bug that leaves without a sound.
struct BombMade {
  Cell cell;
  int colour = 0;
  bool at_once = false;
};
struct SeedCleared {
  Cell cell;
  int colour = 0;
};
// A bomb goes off: `level` is 1 when a clearing step sets it off, else the blast level of the
// bomb whose blast reached it.
struct BombExploded {
  Cell cell;
  int level = 1;
};
// A scored bug or blast of `points`; the bar takes its share.
struct Scored {
  int points = 0;
};
// A turn of `steps` clearing steps that found groups, `points` the turn's points; `sound` 1 to 3.
struct Combo {
  int steps = 0;
  int points = 0;
  int sound = 0;
};
struct NextBugDrawn {
  int code = 0;
};
struct WebFell {
  Cell cell;
};
struct HintShown {};
struct TimeAlert {};  // the bar has crossed into its last 19 units, or beats there again
// The bar was full as the Gun phase began: the bugs fly off, or after the adventure's last level
// the game is won.
struct LevelComplete {
  bool last = false;
};
// The level is over, its board gone: after its fly-off, or at once after the last level.
struct LevelOver {
  bool flew_off = false;
};
struct GameLost {};  // the bar ran out

using Event =
    std::variant<ShotFired, RainbowFlies, ShotRefused, PumpStarted, PumpStopped, GunReady, GunLoaded, BugsLanded,
                 StepCleared, BugDestroyed, BugCleared, BombMade, SeedCleared, BombExploded, Scored, Combo,
                 NextBugDrawn, WebFell, HintShown, TimeAlert, LevelComplete, LevelOver, GameLost>;
using Events = std::vector<Event>;

// The events of one kind in a frame's.
template <typename E>
int count(const Events& events) {
  int n = 0;
  for (const Event& e : events) n += std::holds_alternative<E>(e);
  return n;
}

}  // namespace quelt::game
