/*
 * Hands a lesson board's state to the drawing code: cells, tiles and motion to the lesson picture,
 * the gun and line outline to the shared board functions.
 */
#include "shell/lesson/lesson_board.h"

#include "board/gun_sprite.h"
#include "board/line_outline.h"
#include "shell/lesson/board_picture.h"

namespace quelt::lesson {

void LessonBoard::draw(movie::Scene& scene) const { draw_lesson_board(scene, at_, n_, cells_, tiles_, motion_); }

void LessonBoard::draw_gun(movie::Scene& scene, int code, double bug_scale) const {
  // For the 60-unit lesson cell this comes to 84 board units.
  board::draw_gun(scene, at_, gun_, kLessonCell * 1.4, code, bug_scale);
}

void LessonBoard::draw_outline(movie::Scene& scene, Aim aim, int code) const {
  board::draw_outline(scene, at_, n_, aim, code);
}

}  // namespace quelt::lesson
