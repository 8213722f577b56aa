#pragma once
// What a lesson is made of: its board, its steps and its texts.

#include <string_view>
#include <vector>

#include "platform/movie/input.h"
#include "shell/lesson/lesson_board.h"

namespace quelt::lesson {

// One move the practice board accepts, and what the board then plays.
struct LessonStep {
  Side side;
  int line;
  int gun_bug;             // the bug the gun holds for this step
  std::vector<int> burst;  // cells (row * n + column) that burst once the push has arrived
  Layout after;            // the board once they have burst (new bugs, a bomb), if given
};

enum class LessonKind {
  scripted,  // the practice board accepts exactly the demonstrated steps
  live,      // the practice board follows the adventure rules for three shots
};

struct LessonDef {
  std::string_view name{};
  LessonKind kind = LessonKind::scripted;
  int n = 4;
  Layout initial{};
  Layout tiles{};  // empty: no tiles
  std::vector<LessonStep> steps{};
  std::string_view instruction{};
  std::string_view title_card{};  // empty: the lesson starts at once
  std::string_view completion{};
  std::string_view next{};                   // empty: the end of a chain
  bool toggle = true;                        // the tutorial toggle is shown
  bool names_line = false;                   // the demonstration names the row the practice board accepts
  bool freezes_demo = true;                  // pausing freezes the demonstration, resuming restarts it
  int live_bug = 0;                          // live lessons: the gun's bug (0: a strong bug of a random colour)
  movie::Key shoot_key = movie::Key::space;  // the game's own shoot key, beside the left button
};

// nullptr for a name that is no lesson.
const LessonDef* lesson_def(std::string_view name);

}  // namespace quelt::lesson
