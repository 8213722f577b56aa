#pragma once
// The lessons by name, as the program hands them to the shell.

#include <memory>
#include <string_view>

#include "board/live_rules.h"
#include "shell/play/lesson_player.h"

namespace quelt::lesson {

using play::Lesson;

// nullptr for a name that is no lesson. A live lesson plays under the rules `rules` makes; an
// empty maker gives it a board that only pushes its lines.
std::unique_ptr<Lesson> make_lesson(std::string_view name, shell::Shell& shell, const board::LiveRulesMaker& rules);

}  // namespace quelt::lesson
