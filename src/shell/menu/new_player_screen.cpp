// The new-player screen: one line for the name, with the keyboard focus.

#include <algorithm>
#include <string>

#include "shell/look.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"

namespace quelt::shell {

namespace {

constexpr const char* kField = "name_txt";

class NewPlayerScreen : public Screen {
 public:
  void enter(Menu& m) override {
    name_t_.clear();
    m.ui().focus(kField);
  }

  // The keys' focus starts in the field too, which keeps the arrows, and where Enter is OK.
  std::string_view focus() const override { return kField; }

  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::player_list);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    look::dialog_screen(scene, rt.frame(), {200, 150, 400, 270}, rt.tr("Новый игрок"));
    look::caption(scene, rt.tr("Как вас зовут?"), {200, 214, 400, 24}, 18);
    // Enter in the field presses OK, known by its label as shown.
    const std::string ok = rt.tr("ОК");
    m.ui().text_field({230, 250, 340, 38}, name_t_, kField, ok);
    if (m.ui().button(ok, {300, 314, 200, 46})) accept(m);
    look::caption(scene, rt.tr("Esc — к списку игроков"), {200, 378, 400, 20}, 13, movie::Align::center, look::kDim);
  }

 private:
  // An empty name or one already in the list is refused without a word; the screen stays.
  void accept(Menu& m) {
    if (name_t_.empty()) return;
    if (std::find(m.pls.begin(), m.pls.end(), name_t_) != m.pls.end()) return;
    m.rt().fscommand("newPlayer", name_t_);
    m.rt().set("last_player", name_t_);
    m.go(ScreenId::main_menu);
  }

  std::string name_t_;
};

}  // namespace

std::unique_ptr<Screen> make_new_player_screen() { return std::make_unique<NewPlayerScreen>(); }

}  // namespace quelt::shell
