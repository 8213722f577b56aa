#pragma once
// What a player sees at a glance: whether a pushed line could have made a group at all. On a
// board that held no group before the push (every Gun phase begins on one) a group after it must
// hold a bug of the pushed line, and then three of its bugs in a row or a bend, of one colour or
// universal, hold one too. A line without such three bugs is passed over without a group search;
// the rules' own search decides every line that has them.

#include "game/rules/board.h"

namespace quelt::bot {

// False only when `pushed`, a board without groups before `aim` was pushed, has none after it.
bool may_group(const game::Board& pushed, game::Aim aim);
// The same for a normal shot of `code` into `aim` of a board without groups, before the push.
bool may_match(const game::Board& board, game::Aim aim, int code);

}  // namespace quelt::bot
