#pragma once
// The rules the live lessons play under, handed to them by the game that starts them: the
// adventure's shots, pushes, matches, falls and refills on the lesson's small board, and nothing
// else (no webs, bar, next-bug draws, upgrade or hint). A strong bug goes in with power 2.

#include "board/live_rules.h"

namespace quelt::game {

board::LiveRulesMaker lesson_rules();

}  // namespace quelt::game
