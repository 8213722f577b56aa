// The options screen: the two volume sliders, the tutorial and full-screen check boxes, and the
// language the game speaks.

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
  l.tutorials = {230, 296, 340, 28};
  l.full_screen = {230, 334, 340, 28};
  l.done_label = movie::N_("ОК");
  l.done = {300, 428, 200, 46};
  return l;
}

// The languages the game may speak, each named in its own language; the host says which one it
// speaks ("getLanguage") and refuses one it has no catalogue for.
struct Language {
  const char* code;
  const char* name;
};
constexpr Language kLanguages[] = {{"ru", "Русский"}, {"en", "English"}};
constexpr double kLanguageRowY = 374;

class OptionsScreen : public Screen {
 public:
  void enter(Menu& m) override {
    page_.open(m.rt());
    m.rt().fscommand("getLanguage", "");
  }

  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::main_menu);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    look::dialog_screen(rt.scene(), rt.frame(), {170, 120, 460, 380}, rt.tr("Настройки"));
    if (page_.tick(m.shell())) m.go(ScreenId::main_menu);
    languages(m);
  }

 private:
  // The one the game speaks is ticked; ticking another asks the host to speak it, which takes
  // effect on the next frame, and asks again which one it speaks.
  static void languages(Menu& m) {
    auto& rt = m.rt();
    movie::Text label = movie::text(rt.tr("Язык"), {220, kLanguageRowY + 2, 110, 24}, 18);
    label.color = look::kText;
    rt.scene().add(label);
    double x = 340;
    for (const Language& l : kLanguages) {
      const bool spoken = rt.get("language").is_text(l.code);
      if (m.ui().check_box(l.name, {x, kLanguageRowY, 130, 28}, spoken) && !spoken) {
        rt.fscommand("setLanguage", l.code);
        rt.fscommand("getLanguage", "");
      }
      x += 140;
    }
  }

  // make_screen builds a new screen for each visit, so the page starts fresh and enter opens it
  // before the first show.
  play::SettingsPage page_{options_layout()};
};

}  // namespace

std::unique_ptr<Screen> make_options_screen() { return std::make_unique<OptionsScreen>(); }

}  // namespace quelt::shell
