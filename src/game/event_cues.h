#pragma once
// What the player hears and reads of the rules' events: the cues each one plays, in its order,
// and the banner it raises, with the game's own names and texts.

#include <optional>
#include <string>
#include <vector>

#include "game/rules/events.h"
#include "game/rules/level_params.h"
#include "game/view/hud.h"

namespace quelt::game {

// A cue to `snd`, or to `sndstop` when `stop` is set.
struct Cue {
  std::string name;
  bool stop = false;
  bool operator==(const Cue&) const = default;
};

// The cues of `event`, appended to `cues`. The adventure and the endless game differ in one: the
// adventure's fly-off ends with "level_up".
void cues_of(const Event& event, Mode mode, std::vector<Cue>& cues);

// The banner of a special bug drawn into the slot, or of a combo; none for any other event.
std::optional<Banner> banner_of(const Event& event);

}  // namespace quelt::game
