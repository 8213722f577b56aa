#include "shell/play/lesson_player.h"

#include <utility>

namespace quelt::play {

void LessonPlayer::start(std::string_view name, shell::Shell& shell, std::function<void()> tutor_complete,
                         board::LiveRulesMaker rules) {
  rules_ = std::move(rules);
  lesson_ = shell.make_lesson(name, rules_);
  if (lesson_) {
    tutor_complete_ = std::move(tutor_complete);
    return;
  }
  tutor_complete_ = {};
  if (tutor_complete) tutor_complete();  // no such lesson: carry on as if skipped
}

void LessonPlayer::tick(shell::Shell& shell) {
  if (!lesson_) return;
  switch (lesson_->tick(shell)) {
    case Lesson::Outcome::running: return;
    case Lesson::Outcome::next: {
      const std::string name(lesson_->next());
      lesson_ = shell.make_lesson(name, rules_);
      if (lesson_) return;
      break;
    }
    case Lesson::Outcome::finished:
    case Lesson::Outcome::skipped: break;
  }
  lesson_.reset();
  // The game may start a level, or even another lesson, from its callback.
  if (auto done = std::exchange(tutor_complete_, {})) done();
}

}  // namespace quelt::play
