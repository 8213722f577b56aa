#pragma once
// The rules of a live lesson that no game has handed its own: a shot pushes its line and the
// board is ready again at once.

#include <memory>

#include "board/live_rules.h"

namespace quelt::lesson {

std::unique_ptr<board::LiveRules> make_push_only_rules();

}  // namespace quelt::lesson
