// The main menu: names the player, and leads to the games, the options and the high scores.

#include "shell/menu/look.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"
#include "shell/menu/shown_name.h"
#include "shell/menu/split.h"

namespace quelt::shell {

namespace {

class MainMenu : public Screen {
 public:
  void enter(Menu& m) override {
    auto& rt = m.rt();
    if (rt.get("showscore").truthy()) {
      rt.set("showscore", false);
      m.go(ScreenId::high_score);
    }
    if (rt.get("last_player").is_text("undefined")) rt.set("last_player", movie::Value());
    rt.fscommand("getLastPlayer", "");
    rt.fscommand("getHighScore", "");
    rt.fscommand("getPlayers", "");
  }

  void poll(Menu& m) override {
    auto& rt = m.rt();
    // An Escape already waiting when the menu polls for the first time went down before the
    // player could have seen the menu: it was meant for the screen or game that just closed.
    // Only a press that begins while the menu shows ends the game.
    if (m.escape() && seen_) rt.fscommand("Exit", "");
    seen_ = true;
    if (rt.get("last_player").is_text("undefined")) m.go(ScreenId::new_player);
    const movie::Value& players = rt.get("players");
    if (players.is_defined()) {
      std::vector<std::string> names = split(players.text(), ',');
      rt.set("last_player", names.front());
      m.pls.assign(names.begin() + 1, names.end());
      rt.set("players", movie::Value());
    }
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    auto& ui = m.ui();
    look::backdrop(scene, rt.frame());
    look::game_title(scene, {0, 34, 800, 84});
    look::caption(scene, "головоломка о жуках", {0, 116, 800, 26}, 20, movie::Align::center, look::kOnMeadow);
    look::panel(scene, {250, 160, 300, 380}, "Главное меню");

    const movie::Value& player = rt.get("last_player");
    if (player.is_defined() && !player.is_text("undefined")) {
      // A long name takes the line below the greeting rather than spilling out of the panel.
      movie::Text welcome;
      welcome.text = "Добро пожаловать, " + shown_name(player.text(), 14) + "!";
      welcome.box = {262, 208, 276, 44};
      welcome.size = 17;
      welcome.color = look::kText;
      welcome.align = movie::Align::center;
      welcome.wrap = true;
      scene.add(welcome);
      if (ui.button("ЕСЛИ ЭТО НЕ ВЫ, КЛИКНИТЕ ЗДЕСЬ", {268, 254, 264, 26})) m.go(ScreenId::player_list);
    }
    if (ui.button("ИГРАТЬ", {290, 296, 220, 46})) m.go(ScreenId::game_type);
    if (ui.button("НАСТРОЙКИ", {290, 350, 220, 46})) m.go(ScreenId::options);
    if (ui.button("РЕКОРДЫ", {290, 404, 220, 46})) m.go(ScreenId::high_score);
    if (ui.button("ВЫХОД", {290, 470, 220, 46})) rt.fscommand("Exit", "");
  }

 private:
  bool seen_ = false;  // the menu has been on screen for a whole frame
};

}  // namespace

std::unique_ptr<Screen> make_main_menu() { return std::make_unique<MainMenu>(); }

}  // namespace quelt::shell
