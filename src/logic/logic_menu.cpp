/*
 * Describes the logic game's pause menu as plain data: its entries, help pages, key hints and
 * settings page. Entries marked Opens::game carry a MenuAction as an int, which names what the
 * game itself must do; the others carry 0.
 */
#include "logic/logic_menu.h"

#include "logic/layout.h"

namespace quelt::logic {

namespace {
namespace L = layout;
using Opens = play::PauseMenuDef::Opens;

// Shifts a box measured from the menu's corner to stage coordinates, which the settings page uses;
// the help page's boxes below are given without this shift.
movie::Rect on_stage(double x, double y, double w, double h) { return {L::kMenuX + x, L::kMenuY + y, w, h}; }

// The music row stands 100 below the menu's top and the sound row 60 further, at 160, which leaves
// room for the first check box at 220.
play::SettingsLayout settings() {
  play::SettingsLayout l;
  l.order = play::SettingsLayout::Order::music_then_sound;
  l.first_row_y = L::kMenuY + 100;
  l.row_gap = 60;
  l.label_x = L::kMenuX + 40;
  l.label_w = 130;
  l.track_left = L::kMenuX + L::kSliderLeft;
  l.rounds_opening_volume = true;
  l.shows_values = true;
  // In the game the music's own volume entry plays no part.
  l.music_volume = play::SettingsLayout::MusicVolume::plain;
  l.tutorials = on_stage(70, 220, 300, 28);
  l.full_screen = on_stage(70, 265, 300, 28);
  l.done_label = movie::N_("ОК");
  l.done = on_stage(135, 340, 150, 44);
  return l;
}
}  // namespace

play::PauseMenuDef logic_pause_menu() {
  play::PauseMenuDef def;
  def.box = {L::kMenuX, L::kMenuY, L::kMenuW, L::kMenuH};
  def.main = {{movie::N_("Продолжить"), Opens::resume, 0},
              {movie::N_("Начать уровень заново"), Opens::game, static_cast<int>(MenuAction::restart)},
              {movie::N_("Настройки"), Opens::settings, 0},
              {movie::N_("Помощь"), Opens::help, 0},
              {movie::N_("Сохранить и выйти"), Opens::game, static_cast<int>(MenuAction::save_and_exit)}};
  def.help = {{movie::N_("Расположите жуков в соответствии с цветом подложки. Жуков можно сдвигать, но не сбивать."),
               {{movie::N_("Показать урок"), "logic_tutor", {85, 260, 250, 44}}}}};
  // Shown while the keys or the pad are in use; the page's number stands between the lesson and
  // the way back.
  def.keys = {{movie::N_("С клавиатуры: стрелки ведут прицел по кругу, Z — выстрел, пробел — повернуть очередь, "
                         "Enter — подложка, Backspace — отменить ход, Esc — пауза."),
               {}},
              {movie::N_("С геймпада: крестовина или левый стик — прицел, A — выстрел, X — повернуть очередь, "
                         "Y — подложка, B — отменить ход, Start — пауза."),
               {}}};
  // Heights are tight here: the lesson button ends at 260 + 44 = 304, the page number fills 306 to
  // 334, and these buttons begin at 340.
  def.previous.box = {40, 340, 64, 44};
  def.next.box = {316, 340, 64, 44};
  def.page_number = {0, 306, 420, 28};
  def.settings = settings();
  return def;
}

}  // namespace quelt::logic
