#pragma once
// A lesson whose practice board accepts exactly the demonstrated steps and then plays their
// fixed results.

#include <optional>

#include "shell/lesson/demonstration.h"
#include "shell/lesson/lesson_frame.h"

namespace quelt::lesson {

class ScriptedLesson final : public LessonFrame {
 public:
  explicit ScriptedLesson(const LessonDef& def);

 private:
  void play(shell::Shell& shell, bool paused) override;
  void resumed() override {
    if (def_.freezes_demo) demonstration_.restart();
  }
  void practise(shell::Shell& shell, bool paused);
  const LessonStep& step() const { return def_.steps[static_cast<size_t>(step_)]; }

  Demonstration demonstration_{demo_};
  int step_ = 0;             // the practice board's next step
  std::optional<int> line_;  // the row the demonstration has named (names_line lessons)
  bool playing_ = false;     // the practice board plays a step's result
  bool finished_ = false;    // its last step has played
  bool after_done_ = false;
  bool mouse_downed_ = false;
  int charge_ = 0;
};

}  // namespace quelt::lesson
