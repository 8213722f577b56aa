#pragma once
// What every lesson shows around its two boards: the backdrop that covers the game, the
// instruction, the pause overlay and title card, the completion panel, the skip button and the
// tutorial toggle.

#include <string>

#include "board/hands.h"
#include "shell/lesson/lesson_board.h"
#include "shell/lesson/lesson_def.h"
#include "shell/lesson/make_lesson.h"

namespace quelt::lesson {

class LessonFrame : public Lesson {
 public:
  explicit LessonFrame(const LessonDef& def);
  Outcome tick(shell::Shell& shell) final;
  std::string_view next() const override { return def_.next; }

 protected:
  // One frame of the boards while the lesson runs; `paused` while the overlay or the completion
  // panel is up.
  virtual void play(shell::Shell& shell, bool paused) = 0;
  // The overlay's button was pressed: the lesson goes on.
  virtual void resumed() {}
  void complete() {
    completed_ = true;
    focus_due_ = "ОК";
  }
  // The pointer is over the skip button or the toggle: a press there is theirs, not a shot's.
  bool on_button(const movie::Input& in) const;
  // The practice board's hands on this frame: the aim of the pointer or the keys, in the board's
  // units, and the trigger; a press of the left button on the lesson's buttons is none of its.
  const board::Hands& hands() const { return hands_; }
  bool trigger_pressed(const movie::Input& in) const { return hands_.pressed() && !(in.left_pressed && on_button(in)); }

  const LessonDef& def_;
  LessonBoard demo_, practice_;
  std::string label_;  // the overlay's text, in Russian

 private:
  board::Hands hands_;
  std::string focus_due_;  // the panel just shown, whose button the keys' focus goes to
  bool gamepaused_ = false;
  bool completed_ = false;
  bool toggled_ = false;  // the toggle's second state
};

}  // namespace quelt::lesson
