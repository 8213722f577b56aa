// The options screen: the two volume sliders and the tutorial and full-screen check boxes.

#include "shell/look.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"
#include "shell/play/settings_page.h"
#include "shell/play/volume_slider.h"

namespace quelt::shell {

namespace {

play::SettingsLayout options_layout() {
  play::SettingsLayout l;
  l.order = play::SettingsLayout::Order::sound_then_music;
  l.first_row_y = 200;
  l.row_gap = 50;
  l.label_x = 220;
  l.label_w = 150;
  l.label_color = look::kText;
  l.track_left = play::kSliderLeft;
  l.shows_values = true;
  l.music_volume = play::SettingsLayout::MusicVolume::menu_entry;
  l.tutorials = {230, 310, 340, 28};
  l.full_screen = {230, 352, 340, 28};
  l.done_label = "ОК";
  l.done = {300, 424, 200, 46};
  return l;
}

class OptionsScreen : public Screen {
 public:
  void enter(Menu& m) override { page_.open(m.rt()); }

  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::main_menu);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    look::dialog_screen(rt.scene(), rt.frame(), {170, 120, 460, 380}, "Настройки");
    if (page_.tick(m.shell())) m.go(ScreenId::main_menu);
  }

 private:
  play::SettingsPage page_{options_layout()};
};

}  // namespace

std::unique_ptr<Screen> make_options_screen() { return std::make_unique<OptionsScreen>(); }

}  // namespace quelt::shell
