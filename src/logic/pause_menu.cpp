/*
 * Draws a three-page pause menu afresh on each tick and turns clicks on its widgets into an Action
 * for the caller. page_ picks the page: 1 is main, 2 options, 3 help. open() has to run before the
 * first tick, as it resets the page and places the slider thumbs from the stored volumes; after
 * that the sliders work on those positions. Volume and check box changes are applied at once,
 * while resuming, restarting, saving and the lesson are left to the caller.
 */
#include "logic/pause_menu.h"

#include <algorithm>

#include "logic/layout.h"
#include "platform/movie/value.h"
#include "shell/rounding.h"

namespace quelt::logic {

namespace {
using movie::Rect;
namespace L = layout;

Rect menu_rect(double x, double y, double w, double h) { return {L::kMenuX + x, L::kMenuY + y, w, h}; }

void title(shell::Shell& shell, const char* text) {
  movie::Text t;
  t.text = text;
  t.box = menu_rect(0, 24, L::kMenuW, 36);
  t.size = 26;
  t.bold = true;
  t.align = movie::Align::center;
  shell.rt().scene().add(t);
}

int volume_of(const movie::Value& v) {
  const double n = v.number();
  // NaN is the one value unequal to itself and gives 0. Clamping comes before the cast, since a
  // number such as 1e300 does not fit an int.
  return n == n ? static_cast<int>(shell::round_half_up(std::clamp(n, 0.0, 100.0))) : 0;
}
}  // namespace

PauseMenu::Action PauseMenu::escape() {
  if (page_ == 1) return Action::resume;
  page_ = 1;
  return Action::none;
}

void PauseMenu::open(shell::Shell& shell) {
  page_ = 1;
  auto thumb = [&](const char* var) {
    return L::kMenuX + L::kSliderLeft + (L::kSliderRight - L::kSliderLeft) * volume_of(shell.rt().get(var)) / 100.0;
  };
  sound_x_ = thumb("soundvol");
  music_x_ = thumb("musicvol");
}

PauseMenu::Action PauseMenu::tick(shell::Shell& shell) {
  movie::Sprite panel;
  panel.art = "panel";
  panel.code = 2;
  panel.box = {0, 0, 800, 600};
  shell.rt().scene().add(panel);
  // The stage-wide sprite goes in first so that the menu's own panel, and then the page, lie over
  // it.
  panel.code = 0;
  panel.box = menu_rect(0, 0, L::kMenuW, L::kMenuH);
  shell.rt().scene().add(panel);
  switch (page_) {
    case 2: options_page(shell); return Action::none;
    case 3: return help_page(shell);
    default: return main_page(shell);
  }
}

PauseMenu::Action PauseMenu::main_page(shell::Shell& shell) {
  title(shell, "ПАУЗА");
  auto& ui = shell.ui();
  const double x = 85, w = 250, h = 44;
  if (ui.button("Продолжить", menu_rect(x, 90, w, h))) return Action::resume;
  if (ui.button("Начать уровень заново", menu_rect(x, 150, w, h))) return Action::restart;
  // Changing page_ does not stop this page: its remaining buttons are still added, and the new
  // page appears on the next tick.
  if (ui.button("Настройки", menu_rect(x, 210, w, h))) page_ = 2;
  if (ui.button("Помощь", menu_rect(x, 270, w, h))) page_ = 3;
  if (ui.button("Сохранить и выйти", menu_rect(x, 330, w, h))) return Action::save_and_exit;
  return Action::none;
}

void PauseMenu::options_page(shell::Shell& shell) {
  title(shell, "НАСТРОЙКИ");
  auto& rt = shell.rt();
  int v = 0;
  if (volume_row(shell, "Музыка", 100, music_x_, v)) {
    rt.set("musicvol", v);
    rt.fscommand("setMusicVolume", std::to_string(v));
    // In the game the music's own volume entry plays no part.
    rt.fscommand("SelectFile", "Music.mo3");
    rt.fscommand("SetVolume", movie::format_number(shell::round_half_up(v * 64 / 100.0)));
  }
  if (volume_row(shell, "Звук", 160, sound_x_, v)) {
    rt.set("soundvol", v);
    rt.fscommand("setSoundVolume", std::to_string(v));
  }
  auto& ui = shell.ui();
  const bool tutorials = !shell.skiptutorial();
  // The box shows the opposite of the stored flag, so passing the old box state flips it: a ticked
  // box, once clicked, stores skiptutorial as true.
  if (ui.check_box("Показывать обучение", menu_rect(70, 220, 300, 28), tutorials)) shell.set_skiptutorial(tutorials);
  const bool full = shell.fullsceen();
  if (ui.check_box("Полный экран", menu_rect(70, 265, 300, 28), full)) shell.set_fullsceen(!full);
  if (ui.button("OK", menu_rect(135, 340, 150, 44))) page_ = 1;
}

bool PauseMenu::volume_row(shell::Shell& shell, const char* label, double y, double& x, int& volume) {
  movie::Text t;
  t.text = label;
  t.box = menu_rect(40, y, 130, 24);
  t.size = 18;
  shell.rt().scene().add(t);
  const bool released = shell.ui().slider(label, menu_rect(L::kSliderLeft, y, L::kSliderRight - L::kSliderLeft, 24), x);
  // Undoes the mapping in open(): a thumb 67.5 units along gives 67.5 * 100 / 135 = 50. The 135
  // has to equal kSliderRight - kSliderLeft. The volume is worked out on every call, but callers
  // use it only on release.
  volume = std::clamp(static_cast<int>(shell::round_half_up((x - L::kMenuX - L::kSliderLeft) * 100 / 135)), 0, 100);
  return released;
}

PauseMenu::Action PauseMenu::help_page(shell::Shell& shell) {
  title(shell, "ПОМОЩЬ");
  movie::Text t;
  t.text = "Расположите жуков в соответствии с цветом подложки. Жуков можно сдвигать, но не сбивать.";
  t.box = menu_rect(40, 90, L::kMenuW - 80, 150);
  t.size = 20;
  t.wrap = true;
  t.align = movie::Align::center;
  shell.rt().scene().add(t);
  auto& ui = shell.ui();
  // page_ stays at 3, so the help page shows again when ticking goes on after the lesson.
  if (ui.button("Показать урок", menu_rect(85, 260, 250, 44))) return Action::lesson;
  if (ui.button("Назад", menu_rect(135, 340, 150, 44))) page_ = 1;
  return Action::none;
}

}  // namespace quelt::logic
