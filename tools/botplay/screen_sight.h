#pragma once
// What a player sees of a level in play, read from the picture the game draws: the bot's Sight
// taken from a scene, so that the bot plays the game itself as it would play the rules model.

#include <optional>

#include "bot/sight.h"
#include "platform/movie/scene.h"

namespace quelt::botplay {

// Nothing when the scene shows no board with its gun. The Gun phase is on while the next bug
// shows in its slot, the board stands full and still, and no panel covers it: the slot is
// filled as the Gun phase begins and emptied by the shot.
std::optional<bot::Sight> screen_sight(const movie::Scene& scene, bool endless);

}  // namespace quelt::botplay
