// The game-type screen: the three modes, each with a line on what it is.

#include "shell/look.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"

namespace quelt::shell {

namespace {

struct Mode {
  int type;
  const char* label;
  const char* about;
  int bug_code;
};
constexpr Mode kModes[] = {
    {0, movie::N_("Приключение"), movie::N_("64 уровня в 10 этапах, наперегонки со временем"), 2},
    {1, movie::N_("Бесконечная игра"), movie::N_("уровень за уровнем, пока не надоест"), 10},
    {2, movie::N_("Логика"), movie::N_("девять головоломок на точный расчёт"), 6},
};

class GameTypeScreen : public Screen {
 public:
  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::main_menu);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    look::dialog_screen(scene, rt.frame(), {170, 110, 460, 400}, rt.tr("Выбор игры"));
    double y = 180;
    for (const Mode& mode : kModes) {
      // The buttons stand on the panel's middle, under its title and over the back button; the
      // bug of each mode sits beside its button.
      look::bug(scene, mode.bug_code, {190, y - 2, 50, 50});
      if (m.ui().button(rt.tr(mode.label), {250, y, 300, 46})) choose(m, mode.type);
      look::caption(scene, rt.tr(mode.about), {200, y + 50, 400, 20}, 14, movie::Align::center, look::kDim);
      y += 92;
    }
    if (m.ui().button(rt.tr("Назад"), {320, 450, 160, 40})) m.go(ScreenId::main_menu);
  }

 private:
  static void choose(Menu& m, int type) {
    m.rt().set("game_type", type);
    m.rt().fscommand("setGameType", std::to_string(type));
    if (type == 1) m.shell().goto_frame("endless_game");
    else m.go(ScreenId::new_or_continue);
  }
};

}  // namespace

std::unique_ptr<Screen> make_game_type_screen() { return std::make_unique<GameTypeScreen>(); }

}  // namespace quelt::shell
