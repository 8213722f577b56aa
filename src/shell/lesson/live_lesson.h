#pragma once
// A lesson whose practice board plays under the rules of the game that starts it (a board that
// only pushes its lines when it hands in none) and ends after three shots.

#include <memory>

#include "board/live_rules.h"
#include "shell/lesson/demonstration.h"
#include "shell/lesson/lesson_frame.h"

namespace quelt::lesson {

class LiveLesson final : public LessonFrame {
 public:
  LiveLesson(const LessonDef& def, shell::Shell& shell, const board::LiveRulesMaker& rules);

 private:
  void play(shell::Shell& shell, bool paused) override;
  void resumed() override { demonstration_.restart(); }
  int draw_bug(shell::Shell& shell) const;
  void turn_ready();
  void settle(shell::Shell& shell, bool paused);
  void aim(shell::Shell& shell, double px, double py);

  Demonstration demonstration_{demo_};
  std::unique_ptr<board::LiveRules> rules_;
  int bug_ = 0;            // the gun's bug
  int settled_turns_ = 0;  // one for the setup, one for each shot
  bool settling_ = false;
  bool mouse_downed_ = false;
  int charge_ = 0;
};

}  // namespace quelt::lesson
