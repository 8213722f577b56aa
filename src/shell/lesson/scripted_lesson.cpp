/*
 * Runs a lesson whose practice board takes just the demonstrated moves. Each frame ticks the
 * demonstration, then either plays out the accepted step or handles the gun. When a step has
 * settled, the next is demonstrated from the practice board's cells; after the last, the lesson
 * completes.
 */
#include "shell/lesson/scripted_lesson.h"

namespace quelt::lesson {

ScriptedLesson::ScriptedLesson(const LessonDef& def) : LessonFrame(def) { demonstration_.show(def.initial, step()); }

void ScriptedLesson::play(shell::Shell& shell, bool paused) {
  // A lesson that does not freeze its demonstration can have its row named even while paused.
  if (demonstration_.tick(shell, paused && def_.freezes_demo) && def_.names_line) line_ = step().line;
  practise(shell, paused);
}

void ScriptedLesson::practise(shell::Shell& shell, bool paused) {
  auto& scene = shell.rt().scene();
  const movie::Input& in = shell.rt().input();
  const LessonStep& s = step();

  if (playing_ || finished_) {  // the gun stays hidden while a step plays, and after the last
    practice_.draw(scene);
    // A pause skips settle, so a half-played step waits where it is.
    if (finished_ || paused || !settle(practice_, s, after_done_)) return;
    playing_ = false;
    line_.reset();  // the next row is named by the next demonstration
    if (step_ + 1 >= static_cast<int>(def_.steps.size())) {
      finished_ = true;
      complete();
    } else {
      ++step_;
      demonstration_.show(practice_.cells(), step());
    }
    return;
  }

  Gun& gun = practice_.gun();
  const board::Point aim = hands().point();
  if (!paused) {
    gun.frame(aim.x, aim.y, mouse_downed_);
    if (hands().released()) {
      const bool was_down = mouse_downed_;
      mouse_downed_ = false;
      // While line_ is empty no row is accepted.
      const bool line_ok = def_.names_line ? line_ && *line_ == gun.target.line : gun.target.line == s.line;
      if (was_down && gun.ready_to_shoot && gun.target.side == s.side && line_ok) {
        playing_ = true;
        after_done_ = false;
        play_step(shell, practice_, s);
        practice_.draw(scene);
        return;
      }
    }
    if (trigger_pressed(in)) mouse_downed_ = true;
  }
  // The charge makes the gun pulse: its scale steps through 1.00, 1.04, 1.08 and 1.12, two frames
  // each.
  charge_ = mouse_downed_ && gun.ready_to_shoot && !paused ? charge_ + 1 : 0;
  practice_.draw(scene);
  practice_.draw_gun(scene, s.gun_bug, 1.0 + 0.04 * ((charge_ / 2) % 4));
  if (!paused) practice_.draw_outline(scene, aim_at(aim.x, aim.y, kLessonCell, def_.n), s.gun_bug);
}

}  // namespace quelt::lesson
