/*
 * Turns one event of the rules into sound cues and, separately, into an optional banner. The cue
 * side visits the event with a struct that appends to the caller's list and never clears it, so
 * the cues of several events can gather in order. The banner side keeps no state and asks only
 * about combos and next-bug draws.
 */
#include "game/event_cues.h"

#include "platform/movie/translation.h"

namespace quelt::game {

namespace {

// "bugs_hit_", "chainblow_", "combo_" or "bomb_" and the variant the rules drew.
Cue numbered(const char* name, int n) { return {name + std::to_string(n)}; }

// The const E& template at the end takes whatever has no overload here, so a new event type
// compiles and stays silent until one is added. A named overload wins over it on an equal match.
struct CuesOf {
  Mode mode;
  std::vector<Cue>& cues;

  void operator()(const ShotFired& e) const {
    // A hit of 0 means no landing sound, so no name ending in 0 is built.
    if (e.hit) cues.push_back(numbered("bugs_hit_", e.hit));
    if (code::strong(e.code)) {
      // The stop goes in ahead of power_start, so the pump is told to end before the launch is
      // heard.
      cues.push_back({"power_pump", true});
      cues.push_back({"power_start"});
    }
  }
  void operator()(const RainbowFlies&) const { cues.push_back({"rainbow_fly"}); }
  void operator()(const ShotRefused&) const { cues.push_back({"bad_move"}); }
  void operator()(const PumpStarted&) const { cues.push_back({"power_pump"}); }
  void operator()(const PumpStopped&) const { cues.push_back({"power_pump", true}); }
  void operator()(const BugsLanded& e) const { cues.push_back(numbered("bugs_hit_", e.hit)); }
  void operator()(const BugDestroyed&) const {
    cues.push_back({"destroyer_blow"});
    cues.push_back({"pop"});
  }
  void operator()(const BugCleared& e) const {
    cues.push_back({"pop"});
    cues.push_back(numbered("chainblow_", e.chain));
  }
  void operator()(const BombExploded& e) const {
    cues.push_back(numbered("bomb_", e.level));
    cues.push_back({"pop"});
  }
  void operator()(const Combo& e) const { cues.push_back(numbered("combo_", e.sound)); }
  void operator()(const WebFell&) const { cues.push_back({"lock"}); }
  void operator()(const TimeAlert&) const { cues.push_back({"time_alert"}); }
  void operator()(const LevelComplete& e) const {
    if (!e.last) cues.push_back({"level_complete"});
  }
  void operator()(const LevelOver& e) const {
    if (e.flew_off && mode == Mode::adventure) cues.push_back({"level_up"});
  }
  // The rest are seen, not heard.
  template <typename E>
  void operator()(const E&) const {}
};

}  // namespace

void cues_of(const Event& event, Mode mode, std::vector<Cue>& cues) { std::visit(CuesOf{mode, cues}, event); }

std::optional<Banner> banner_of(const Event& event) {
  // The %d stays in the text and the count travels beside it: 3 steps worth 42 points give the
  // text, 42 and 3.
  if (const auto* combo = std::get_if<Combo>(&event))
    return Banner{movie::N_("%d X КОМБО"), combo->points, combo->steps};
  const auto* drawn = std::get_if<NextBugDrawn>(&event);
  if (!drawn) return std::nullopt;
  const int c = drawn->code;
  if (code::strong(c)) return Banner{movie::N_("Сильный жук"), std::nullopt};
  if (c == code::rainbow) return Banner{movie::N_("радужный жук"), std::nullopt};
  if (c == code::universal) return Banner{movie::N_("универсальный жук"), std::nullopt};
  if (c == code::destroying) return Banner{movie::N_("разрушающий жук"), std::nullopt};
  // An ordinary bug such as code 4 raises no banner.
  return std::nullopt;
}

}  // namespace quelt::game
