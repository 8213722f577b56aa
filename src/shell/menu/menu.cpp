#include "shell/menu/menu.h"

#include "shell/look.h"
#include "shell/menu/screens.h"
#include "shell/play/pause_flags.h"
#include "shell/play/redraw_frame.h"

namespace quelt::shell {

std::unique_ptr<Screen> make_screen(ScreenId id) {
  switch (id) {
    case ScreenId::main_menu: return make_main_menu();
    case ScreenId::game_type: return make_game_type_screen();
    case ScreenId::player_list: return make_player_list_screen();
    case ScreenId::new_player: return make_new_player_screen();
    case ScreenId::new_or_continue: return make_new_or_continue_screen();
    case ScreenId::options: return make_options_screen();
    case ScreenId::high_score: return make_high_score_screen();
  }
  return make_main_menu();
}

bool Menu::escape() {
  play::PauseFlags flags(rt());  // the menus take no notice of focus loss
  if (!flags.escape()) return false;
  flags.reset_escape();
  return true;
}

bool Menu::back() { return escape() || play::PauseFlags(rt()).back(); }

void Menu::tick() {
  if (!screen_) {
    next_ = ScreenId::main_menu;
  } else {
    screen_->poll(*this);
    if (!next_) show();
  }
  // A screen may lead straight on to another (the main menu to the high scores after a game);
  // each switch is bounded so a wrong turn can never lock the frame.
  for (int hops = 0; next_ && hops < 4; ++hops) {
    const ScreenId id = *next_;
    next_.reset();
    rt().scene().clear();
    memo_.forget();
    screen_ = make_screen(id);
    // Named by its Russian label, the widget is found by the label as shown; an id (or no name)
    // has no translation and stays as it is.
    ui().focus_start(rt().tr(screen_->focus()));
    screen_->enter(*this);
    if (!next_) show();
  }
  next_.reset();
}

void Menu::show() {
  const long look = look::backdrop_look(rt().frame());
  const auto redraw = [this] { screen_->show(*this); };
  if (play::keep_still_frame(ui(), rt(), memo_, look, redraw)) return;  // a screen acts only through its widgets
  play::act_then_redraw(
      ui(), rt(), memo_,
      [this] {
        screen_->show(*this);
        return !next_;  // a screen that is leaving is not drawn again
      },
      [look] { return look; }, redraw);
}

}  // namespace quelt::shell
