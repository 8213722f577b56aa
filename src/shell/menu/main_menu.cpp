// The main menu: names the player, and leads to the games, the options and the high scores.

#include "platform/movie/placeholders.h"
#include "shell/look.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"
#include "shell/menu/split.h"

namespace quelt::shell {

namespace {

// What the host says of the store before the movie boots ("ok", "read-only", "none") or once a
// storing command has failed ("failed"), as the player is told it; nothing when all is kept.
const char* store_notice(const movie::Value& state) {
  if (state.is_text("read-only")) return movie::N_("Хранилище только для чтения: ничего не сохранится");
  if (state.is_text("none")) return movie::N_("Хранилище недоступно: ничего не сохранится");
  if (state.is_text("failed")) return movie::N_("Сохранить не удалось: часть игры не сохранится");
  return nullptr;
}

// The notice on a plaque of its own below the panel, clear of the bugs on either side.
void show_store_notice(movie::Scene& scene, const std::string& notice) {
  movie::Shape plaque;
  plaque.box = {176, 550, 438, 30};
  plaque.fill = {28, 62, 24, 220};
  plaque.stroke = look::kTitle;
  plaque.stroke_width = 1.5;
  plaque.radius = 8;
  scene.add(plaque);
  movie::Text line = movie::text(notice, {184, 553, 422, 24}, 15, movie::Align::center);
  line.min_size = look::kSmallestReadable;
  line.color = look::kText;
  scene.add(line);
}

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

  // The main action, below the change of player.
  std::string_view focus() const override { return "Играть"; }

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
    look::caption(scene, rt.tr("головоломка о жуках"), {0, 116, 800, 26}, 20, movie::Align::center, look::kOnMeadow);
    look::panel(scene, {250, 160, 300, 380}, rt.tr("Главное меню"));

    const movie::Value& player = rt.get("last_player");
    if (player.is_defined() && !player.is_text("undefined")) {
      // The whole name: a long one is set smaller, and a longer one still wraps within its lines.
      movie::Text welcome;
      welcome.text = movie::fill(rt.tr("Добро пожаловать, %s!"), {player.text()});
      welcome.box = {262, 204, 276, 58};  // four lines at the smallest size
      welcome.size = 17;
      welcome.min_size = look::kSmallestReadable;
      welcome.color = look::kText;
      welcome.align = movie::Align::center;
      scene.add(welcome);
      if (ui.button(rt.tr("ЕСЛИ ЭТО НЕ ВЫ, КЛИКНИТЕ ЗДЕСЬ"), {268, 266, 264, 26})) m.go(ScreenId::player_list);
    }
    if (ui.button(rt.tr("Играть"), {290, 306, 220, 46})) m.go(ScreenId::game_type);
    if (ui.button(rt.tr("Настройки"), {290, 358, 220, 46})) m.go(ScreenId::options);
    if (ui.button(rt.tr("Рекорды"), {290, 410, 220, 46})) m.go(ScreenId::high_score);
    if (ui.button(rt.tr("Выход"), {290, 472, 220, 46})) rt.fscommand("Exit", "");
    if (const char* notice = store_notice(rt.get("store_state"))) show_store_notice(scene, rt.tr(notice));
  }

 private:
  bool seen_ = false;  // the menu has been on screen for a whole frame
};

}  // namespace

std::unique_ptr<Screen> make_main_menu() { return std::make_unique<MainMenu>(); }

}  // namespace quelt::shell
