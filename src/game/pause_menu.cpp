#include "game/pause_menu.h"

#include <cmath>
#include <utility>

#include "platform/movie/value.h"
#include "game/sprites.h"
#include "shell/cue_table.h"
#include "shell/look.h"
#include "shell/rounding.h"
#include "shell/volume_slider.h"

namespace quelt::game {

namespace {

using movie::Rect;
namespace look = shell::look;

constexpr Rect kPanel{170, 70, 460, 460};
constexpr double kButtonX = 280, kButtonW = 240, kButtonH = 44;

void body(shell::Shell& shell, const std::string& text, Rect box, double size = 16) {
  movie::Text t;
  t.text = text;
  t.box = box;
  t.size = size;
  t.wrap = true;
  t.color = look::kText;
  shell.rt().scene().add(t);
}

// One row of a help page: a picture at the left and its words beside it.
void help_row(shell::Shell& shell, const char* art, int code, int state, double y, const std::string& text) {
  add_sprite(shell.rt().scene(), art, code, state, {200, y, 48, 48});
  body(shell, text, {262, y, 340, 60}, 15);
}

struct Replay {
  const char* label;
  const char* lesson;
};
constexpr Replay kReplays[] = {
    {"Основы игры", "tutor1"},
    {"Сильный жук", "power_tutor"},
    {"Радужный жук", "rainbow_tutor"},
    {"Универсальный жук", "universal_tutor"},
    {"Разрушающий жук", "destroyer_tutor"},
};

}  // namespace

void PauseMenu::open(shell::Shell& shell) {
  page_ = Page::main;
  help_ = 1;
  sound_x_ = shell::slider_x(shell.rt().get("soundvol"));
  music_x_ = shell::slider_x(shell.rt().get("musicvol"));
}

PauseMenu::Action PauseMenu::escape() {
  if (page_ == Page::main) return Action::resume;
  page_ = Page::main;
  return Action::none;
}

PauseMenu::Action PauseMenu::tick(shell::Shell& shell, const PauseInfo& info) {
  add_sprite(shell.rt().scene(), "panel", 2, 0, {0, 0, 800, 600});
  switch (page_) {
    case Page::help: return help_page(shell);
    case Page::options: options_page(shell); return Action::none;
    case Page::main: break;
  }
  return main_page(shell, info);
}

PauseMenu::Action PauseMenu::main_page(shell::Shell& shell, const PauseInfo& info) {
  auto& scene = shell.rt().scene();
  look::panel(scene, kPanel, "Пауза");
  look::caption(scene, "Уровень " + info.level + "     Очки " + std::to_string(info.score), {190, 136, 420, 24}, 18);
  if (info.seconds >= 0) {
    const long s = std::lround(std::floor(info.seconds));
    look::caption(scene, "Времени осталось: " + std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") +
                             std::to_string(s % 60),
                  {190, 162, 420, 22}, 16, movie::Align::center, look::kDim);
  }
  auto& ui = shell.ui();
  if (ui.button("Продолжить", {kButtonX, 206, kButtonW, kButtonH})) return Action::resume;
  if (ui.button("Помощь", {kButtonX, 266, kButtonW, kButtonH})) page_ = Page::help, help_ = 1;
  if (ui.button("Настройки", {kButtonX, 326, kButtonW, kButtonH})) page_ = Page::options;
  const char* save = mode_ == Mode::adventure ? "Сохранить и выйти" : "Записать очки и выйти";
  if (ui.button(save, {kButtonX, 406, kButtonW, kButtonH})) return Action::save;
  return Action::none;
}

PauseMenu::Action PauseMenu::help_page(shell::Shell& shell) {
  auto& scene = shell.rt().scene();
  look::panel(scene, kPanel, "Помощь " + std::to_string(help_) + " / 5");
  Action action = Action::none;
  switch (help_) {
    case 1:
      add_sprite(shell.rt().scene(), "controls", mode_ == Mode::adventure ? 0 : 1, 0, {220, 126, 360, 170});
      body(shell,
           mode_ == Mode::adventure
               ? "Наведите курсор на ряд или столбец и отпустите левую кнопку мыши: жук из пушки войдёт в "
                 "линию. Три жука одного цвета рядом исчезают. Правая кнопка мыши меняет жуков местами. "
                 "Заполните полосу времени, пока она не опустела."
               : "Наведите курсор на ряд или столбец и отпустите левую кнопку мыши: жук из пушки войдёт в "
                 "линию. Три жука одного цвета рядом исчезают. Правая кнопка мыши меняет жуков местами. "
                 "Полоса здесь не убывает: каждая полная полоса открывает новый уровень.",
           {200, 304, 400, 130}, 15);
      break;
    case 2:
      help_row(shell, "bug", 13, 0, 130, "Сильный жук: зажмите кнопку, чтобы вдвинуть его на две или три клетки.");
      help_row(shell, "bug", 10, 0, 200, "Радужный жук перекрашивает жуков в линии, даже под паутиной.");
      help_row(shell, "bug", 9, 0, 270, "Универсальный жук подходит к жукам любого цвета.");
      help_row(shell, "bug", 20, 0, 340, "Разрушающий жук убирает всех жуков цвета, в который попал.");
      break;
    case 3:
      help_row(shell, "bug", 24, 0, 140, "Четыре жука одного цвета оставляют бомбу. Взорвите её в группе: она "
                                         "уберёт всех соседей.");
      help_row(shell, "web", 0, 3, 230, "Паутина падает, пока вы медлите, и запирает ряд и столбец жука. "
                                        "Уберите этого жука в группе.");
      help_row(shell, "arrow", 0, 0, 320, "Подсказка показывает ход, но отнимает у полосы 30 делений.");
      break;
    case 4:
      help_row(shell, "bar", 1, 0, 150, mode_ == Mode::adventure
                                            ? "Очки наполняют полосу времени, пока вы целитесь, она убывает. "
                                              "Полная полоса — уровень пройден, пустая — игра окончена."
                                            : "Очки наполняют полосу. Полная полоса — новый уровень; игра "
                                              "идёт, пока вы не запишете очки.");
      help_row(shell, "bug", 5, 0, 250, "Цепочки групп в одном ходе — комбо: за них дают больше очков.");
      break;
    default: {
      body(shell, "Посмотреть урок ещё раз:", {200, 124, 400, 24}, 17);
      double y = 160;
      for (const Replay& r : kReplays) {
        if (shell.ui().button(r.label, {kButtonX, y, kButtonW, 40})) {
          lesson_ = r.lesson;
          action = Action::lesson;
        }
        y += 50;
      }
      break;
    }
  }
  auto& ui = shell.ui();
  if (ui.button("Назад", {196, 466, 120, 40}, help_ > 1)) --help_;
  if (ui.button("В меню", {340, 466, 120, 40})) page_ = Page::main;
  if (ui.button("Далее", {484, 466, 120, 40}, help_ < 5)) ++help_;
  return action;
}

void PauseMenu::options_page(shell::Shell& shell) {
  auto& rt = shell.rt();
  look::panel(rt.scene(), kPanel, "Настройки");
  if (volume_row(shell, "Звук", 170, sound_x_)) {
    const int v = shell::slider_volume(sound_x_);
    rt.set("soundvol", v);
    rt.fscommand("setSoundVolume", std::to_string(v));
  }
  if (volume_row(shell, "Музыка", 220, music_x_)) {
    const int v = shell::slider_volume(music_x_);
    rt.set("musicvol", v);
    rt.fscommand("setMusicVolume", std::to_string(v));
    // In a game the music plays at the volume alone, without a tune's own share of it.
    rt.fscommand("SelectFile", shell::kMusicFile);
    rt.fscommand("SetVolume", movie::format_number(shell::round_half_up(v * 64 / 100.0)));
  }
  auto& ui = shell.ui();
  const bool tutorials = !shell.skiptutorial();
  if (ui.check_box("Показывать обучение", {230, 290, 340, 28}, tutorials)) shell.set_skiptutorial(tutorials);
  const bool full = shell.fullsceen();
  if (ui.check_box("Полный экран", {230, 332, 340, 28}, full)) shell.set_fullsceen(!full);
  if (ui.button("OK", {320, 420, 160, 44})) page_ = Page::main;
}

bool PauseMenu::volume_row(shell::Shell& shell, const char* label, double y, double& x) {
  auto& scene = shell.rt().scene();
  look::caption(scene, label, {220, y, 150, 24}, 18, movie::Align::left);
  const bool released = shell.ui().slider(label, {shell::kSliderLeft, y, shell::kSliderTravel, 24}, x);
  look::caption(scene, std::to_string(shell::slider_volume(x)), {534, y, 60, 24}, 18, movie::Align::right);
  return released;
}

}  // namespace quelt::game
