#include "shell/lesson/lesson_frame.h"

#include <utility>

#include "shell/play/pause_flags.h"

namespace quelt::lesson {

namespace {
using movie::Rect;

// The two boards sit side by side, the demonstration on the left, each centred on its half.
constexpr double kScale = 0.7;
constexpr Rect kStage{0, 0, 800, 600};
constexpr int kLessonBackdrop = 13;  // the lessons' own garden picture
constexpr double kBoardsY = 300;
constexpr Rect kSkipBox{50, 505, 220, 44};
constexpr Rect kToggleBox{430, 505, 320, 44};
double origin(double centre, int n) { return centre - kLessonCell * (n - 1) / 2 * kScale; }

// Dark on the lesson's light leaf, light on its panels.
constexpr movie::Color kOnLeaf{34, 52, 20, 255};
constexpr movie::Color kOnPanel{255, 255, 255, 255};

void add_text(shell::Shell& shell, const std::string& s, Rect box, double size, bool bold = false,
              movie::Color color = kOnLeaf) {
  movie::Text t = movie::text(s, box, size, movie::Align::center, bold);
  t.color = color;
  t.wrap = true;
  shell.rt().scene().add(t);
}

void add_panel(shell::Shell& shell, int code, Rect box) { shell.rt().scene().add(movie::sprite("panel", code, box)); }
}  // namespace

LessonFrame::LessonFrame(const LessonDef& def)
    : def_(def),
      demo_(def.n, origin(215, def.n), origin(kBoardsY, def.n), kScale),
      practice_(def.n, origin(585, def.n), origin(kBoardsY, def.n), kScale),
      hands_(def.n, kLessonCell, def.shoot_key) {
  demo_.set(def.initial);
  practice_.set(def.initial);
  demo_.set_tiles(def.tiles);
  practice_.set_tiles(def.tiles);
  if (!def.title_card.empty()) {
    label_ = std::string(def.title_card);
    gamepaused_ = true;
    focus_due_ = "Продолжить";
  }
}

bool LessonFrame::on_button(const movie::Input& in) const {
  return kSkipBox.contains(in.mouse_x, in.mouse_y) || (def_.toggle && kToggleBox.contains(in.mouse_x, in.mouse_y));
}

Lesson::Outcome LessonFrame::tick(shell::Shell& shell) {
  auto& rt = shell.rt();
  auto& ui = shell.ui();
  // The lesson covers the whole stage: the game beneath neither shows nor sees the pointer.
  rt.scene().add(movie::sprite("background", kLessonBackdrop, kStage));
  add_text(shell, rt.tr(def_.instruction), {50, 42, 700, 84}, 17);
  // The keys beside the mouse's words, while they are in use.
  if (ui.keys_in_use())
    add_text(shell,
             def_.shoot_key == movie::Key::z
                 ? rt.tr("Клавиши: стрелки — прицел по кругу, Z — выстрел, Esc — пауза. Геймпад: крестовина и A.")
                 : rt.tr("Клавиши: ← → — прицел по кругу, ↑ ↓ — на другую сторону, пробел — выстрел, Esc — пауза. "
                         "Геймпад: крестовина и A."),
             {50, 128, 700, 22}, 14);
  // Low enough that a gun on the boards' bottom side stays clear of them.
  add_text(shell, rt.tr("пример"), {80, 462, 270, 24}, 15);
  add_text(shell, rt.tr("ваша очередь"), {450, 462, 270, 24}, 15);

  // The lesson covers the game: only its own widgets take the keys' focus.
  ui.cover();
  if (!gamepaused_ && !completed_) {
    if (play::PauseFlags flags(rt); flags.any()) {
      flags.reset_cause();
      label_ = movie::N_("пауза");
      gamepaused_ = true;
      focus_due_ = "Продолжить";
      shell.snd("show_menu");
    }
  }

  const bool paused = gamepaused_ || completed_;
  const movie::Input& in = rt.input();
  hands_.frame(rt, ui.pointer_moved(), {practice_.board_x(in.mouse_x), practice_.board_y(in.mouse_y)},
               practice_.gun().target, !paused);
  play(shell, paused);
  if (!focus_due_.empty()) ui.focus_start(rt.tr(std::exchange(focus_due_, {})));  // the label as shown

  // Skip works in every state, the completion panel's too; while the practice board plays, the
  // keys are its own, and these buttons are the pointer's.
  ui.set_focus_off(!paused);
  if (ui.button(rt.tr("Пропустить урок"), kSkipBox)) return Outcome::skipped;
  if (def_.toggle) {
    const std::string label = toggled_ ? rt.tr("Показывать уроки") : rt.tr("Не показывать уроки");
    if (ui.button(label, kToggleBox, true, "lesson_toggle")) {
      toggled_ = !toggled_;
      rt.set("skiptutorial", toggled_);
    }
  }
  ui.set_focus_off(false);

  if (completed_) {
    add_panel(shell, 0, {230, 190, 340, 210});
    add_text(shell, rt.tr(def_.completion), {250, 215, 300, 100}, 22, true, kOnPanel);
    if (ui.button(rt.tr("ОК"), {325, 330, 150, 44})) return def_.next.empty() ? Outcome::finished : Outcome::next;
  } else if (gamepaused_) {
    add_panel(shell, 0, {250, 220, 300, 160});
    add_text(shell, rt.tr(label_), {270, 240, 260, 40}, 26, true, kOnPanel);
    if (ui.button(rt.tr("Продолжить"), {310, 310, 180, 44})) {
      play::PauseFlags(rt).reset_both();
      gamepaused_ = false;
      resumed();
    }
  }
  return Outcome::running;
}

}  // namespace quelt::lesson
