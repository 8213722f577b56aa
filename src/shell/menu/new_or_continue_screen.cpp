// The new-or-continue screen of the adventure and logic games: the stored progress is asked for
// on entry, and Continue is offered once it shows a game worth going on with.

#include "config/stages.h"
#include "platform/movie/placeholders.h"
#include "shell/look.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"

namespace quelt::shell {

namespace {

// last_score and last_lev can hold text or a number (a new game sets them to the numbers 0 and 1),
// so both forms count.
bool is_zero(const movie::Value& v) { return v.is_text("0") || (v.is_number() && v.number() == 0); }
bool is_one(const movie::Value& v) { return v.is_text("1") || (v.is_number() && v.number() == 1); }

// The saved level as the game names it: "3-3" in the adventure, "3" in the logic game.
std::string level_name(int type, const movie::Value& level) {
  const double n = level.number();
  if (type != 0 || !(n >= 1 && n <= config::adventure::kLastLevel)) return level.text();
  return config::adventure::level_name(static_cast<int>(n));
}

class NewOrContinueScreen : public Screen {
 public:
  void enter(Menu& m) override {
    auto& rt = m.rt();
    const std::string player = rt.get("last_player").text();
    // Nothing here waits for the answers; show reads last_score and last_lev afresh whenever it
    // runs.
    for (const char* query : {"getLevel", "getGameScore", "getPLScores", "getTime"}) rt.fscommand(query, player);
    // Reset before the two queries below, not after, so the zeros cannot overwrite an answer.
    rt.set("last_bombs", "0");
    rt.set("last_cages", "0");
    rt.fscommand("getBombs", player);
    rt.fscommand("getCages", player);
  }

  // Continue once it is offered, until then the new game.
  std::string_view focus() const override { return "Продолжить"; }

  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::game_type);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    const int type = rt.get("game_type").integer();
    const bool offered = (type == 0 && !is_zero(rt.get("last_score"))) || (type == 2 && !is_one(rt.get("last_lev")));
    look::dialog_screen(scene, rt.frame(), {200, 140, 400, 330}, type == 2 ? rt.tr("Логика") : rt.tr("Приключение"));
    const std::string level = level_name(type, rt.get("last_lev"));
    const std::string progress =
        !offered    ? rt.tr("Сохранённой игры нет")
        : type == 0 ? movie::fill(rt.tr("Сохранённая игра: уровень %s, очки %d"), {level, rt.get("last_score").text()})
                    : movie::fill(rt.tr("Сохранённая игра: уровень %s"), {level});
    look::caption(scene, progress, {210, 206, 380, 24}, 16, movie::Align::center, look::kDim);
    if (m.ui().button(rt.tr("Продолжить"), {280, 246, 240, 46}, offered)) start(m, type);
    if (m.ui().button(rt.tr("Новая игра"), {280, 304, 240, 46})) {
      rt.set("last_score", 0);
      rt.set("last_time", 96);
      rt.set("last_lev", 1);
      rt.set("last_bombs", "0");
      rt.set("last_cages", "0");
      start(m, type);
    }
    if (m.ui().button(rt.tr("Отмена"), {320, 394, 160, 40})) m.go(ScreenId::game_type);
  }

 private:
  static void start(Menu& m, int type) { m.shell().goto_frame(type == 2 ? "logic_game" : "adventure_game"); }
};

}  // namespace

std::unique_ptr<Screen> make_new_or_continue_screen() { return std::make_unique<NewOrContinueScreen>(); }

}  // namespace quelt::shell
