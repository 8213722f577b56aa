/*
 * Turns a lesson name into a lesson object: the name picks a definition, and the definition's kind
 * picks the class, with only live lessons receiving the rules.
 */
#include "shell/lesson/make_lesson.h"
#include "shell/lesson/lesson_def.h"
#include "shell/lesson/live_lesson.h"
#include "shell/lesson/scripted_lesson.h"

namespace quelt::lesson {

std::unique_ptr<Lesson> make_lesson(std::string_view name, shell::Shell& shell, const board::LiveRulesMaker& rules) {
  const LessonDef* def = lesson_def(name);
  if (!def) return nullptr;
  if (def->kind == LessonKind::live) return std::make_unique<LiveLesson>(*def, shell, rules);
  return std::make_unique<ScriptedLesson>(*def);
}

}  // namespace quelt::lesson
