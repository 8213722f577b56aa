/*
 * Holds the lessons as fixed data and finds one by its name. A scripted entry gives the starting
 * layout and the moves the practice board will take, with the cells that burst after each; a live
 * entry gives the layout and sometimes the gun's bug. The burst cells are written out, not
 * computed from the layout, so whoever changes a layout must rework its steps too. The next names
 * chain tutor1 through tutor2, tutor3 and tutor4 to power_tutor, while the other lessons stand
 * alone.
 */
#include <array>

#include "platform/movie/translation.h"
#include "shell/lesson/lesson_def.h"

namespace quelt::lesson {

namespace {
// Shared by tutor1 and tutor3. It stays in Russian here and is translated when shown, as
// LessonFrame passes the instruction to rt.tr on each tick.
constexpr std::string_view kMakeRow = movie::N_(
    "Переместите курсор в подходящую позицию и нажмите левую кнопку мыши  для создания ряда из трех "
    "жуков одного цвета.");
// Stands in tutor4's layout after its first step, at cell 14 (row 3, column 2), where the second
// step pushes it up to cell 10.
constexpr Layout::value_type kBomb1 = 21;

// A step's cells are counted after its push. In tutor1 the bug 1 enters row 1, which is 4 5 6,
// from the right: the 4 leaves, the row becomes 5 6 1, and column 2, cells 2, 5 and 8, holds three
// 1s that burst. In logic_tutor nothing bursts; its six pushes turn rows 1 and 2 into 8 1 1 8, as
// the tiles have them.
const std::array<LessonDef, 9>& table() {
  // Built on the first call and kept until the program ends, so pointers and references into it,
  // such as the def_ of a running LessonFrame, stay valid. The designated fields must follow the
  // order of their declaration in LessonDef.
  static const std::array<LessonDef, 9> defs = {{
      {.name = "tutor1",
       .n = 3,
       .initial = {2, 3, 1, 4, 5, 6, 7, 8, 1},
       .steps = {{Side::right, 1, 1, {2, 5, 8}, {}}},
       .instruction = kMakeRow,
       .completion = movie::N_("УРОК ВЫПОЛНЕН"),
       .next = "tutor2"},
      {.name = "tutor2",
       .n = 3,
       .initial = {2, 3, 1, 3, 1, 4, 6, 7, 8},
       .steps = {{Side::right, 0, 1, {1, 2, 4}, {}}},
       .instruction = movie::N_("Переместите курсор в подходящую позицию и нажмите левую кнопку мыши  для создания "
                                "угловой комбинации из трех жуков одного цвета."),
       .completion = movie::N_("УРОК ВЫПОЛНЕН"),
       .next = "tutor3"},
      {.name = "tutor3",
       .initial = {2, 3, 4, 5, 2, 4, 1, 7, 8, 7, 2, 1, 2, 3, 1, 5},
       .steps = {{Side::right, 2, 8, {6, 10, 14}, {}}},
       .instruction = kMakeRow,
       .completion = movie::N_("УРОК ВЫПОЛНЕН"),
       .next = "tutor4"},
      {.name = "tutor4",
       .initial = {2, 3, 1, 4, 7, 8, 1, 3, 2, 6, 8, 1, 4, 2, 1, 5},
       .steps = {{Side::right, 2, 7, {2, 6, 10}, {2, 3, 6, 4, 7, 8, 2, 3, 6, 8, 1, 7, 4, 2, kBomb1, 5}},
                 {Side::bottom, 2, 1, {5, 6, 7, 9, 10, 11, 13, 14, 15}, {}}},
       .instruction =
           movie::N_("Переместите курсор в подходящую позицию и нажмите левую кнопку мыши для создания ряда из "
                     "четырех жуков одного цвета. Затем взорвите получившуюся бомбу."),
       .completion = movie::N_("УРОК ВЫПОЛНЕН"),
       .next = "power_tutor"},
      {.name = "power_tutor",
       .kind = LessonKind::live,
       .initial = {2, 3, 4, 5, 2, 4, 1, 7, 8, 7, 2, 1, 2, 3, 1, 5},
       .instruction =
           movie::N_("Сильный жук. Зажмите,  а затем отпустите  левую кнопку мыши, чтобы выстрелить этим жуком в "
                     "любое место игрового поля. Сделайте три выстрела для завершения урока."),
       .completion = movie::N_("Урок выполнен, но по мере появления новых жуков вам будут показаны новые уроки ")},
      {.name = "universal_tutor",
       .initial = {1, 2, 3, 4, 3, 6, 7, 8, 1, 4, 5, 6, 6, 8, 1, 2},
       .steps = {{Side::left, 1, 9, {0, 4, 8}, {}}},
       .instruction = movie::N_("Универсальный жук подходит к двум жукам любого цвета. Переместите курсор в подходящую "
                                "позицию и нажмите левую кнопку мыши."),
       .title_card = movie::N_("Универсальный жук"),
       .completion = movie::N_("урок выполнен")},
      {.name = "rainbow_tutor",
       .kind = LessonKind::live,
       .initial = {2, 3, 4, 5, 2, 4, 1, 7, 8, 7, 2, 1, 2, 3, 1, 5},
       .instruction =
           movie::N_("Вы можете стрелять радужным жуком в любое место игрового поля. В результате он случайным "
                     "образом поменяет цвета жуков в строке или столбце."),
       .title_card = movie::N_("радужный жук"),
       .completion = movie::N_("урок выполнен"),
       .live_bug = 10},
      {.name = "destroyer_tutor",
       .kind = LessonKind::live,
       .initial = {2, 3, 4, 5, 2, 4, 1, 7, 8, 7, 2, 1, 2, 3, 1, 5},
       .instruction = movie::N_("Выстрелите разрушающим жуком в любое место игрового поля. В результате все жуки, того "
                                "цвета, в который он попал, уничтожатся. Сделайте 3 выстрела для завершения урока."),
       .title_card = movie::N_("разрушающий жук"),
       .completion = movie::N_("УРОК ВЫПОЛНЕН"),
       .live_bug = 20},
      {.name = "logic_tutor",
       .initial = Layout(16, 8),
       .tiles = {8, 8, 8, 8, 8, 1, 1, 8, 8, 1, 1, 8, 8, 8, 8, 8},
       .steps = {{Side::right, 1, 1, {}, {}},
                 {Side::right, 1, 1, {}, {}},
                 {Side::right, 2, 1, {}, {}},
                 {Side::right, 2, 1, {}, {}},
                 {Side::right, 1, 8, {}, {}},
                 {Side::right, 2, 8, {}, {}}},
       .instruction =
           movie::N_("Следуйте инструкциям, чтобы расположить всех жуков на клетках соответствующего цвета."),
       .completion = movie::N_("Урок окончен"),
       .toggle = false,
       .names_line = true,
       .freezes_demo = false,
       .shoot_key = movie::Key::z},
  }};
  return defs;
}
}  // namespace

// The pointer leads into the static table, so the caller must not delete it. The match is exact,
// case included.
const LessonDef* lesson_def(std::string_view name) {
  for (const LessonDef& d : table())
    if (d.name == name) return &d;
  return nullptr;
}

}  // namespace quelt::lesson
