// The high-score screen (clip `hiscore_menu`): three tables behind tabs, the last game's line
// highlighted, and the last game's score stored once.

#include <array>
#include <cmath>

#include "platform/movie/placeholders.h"
#include "shell/look.h"
#include "shell/menu/hisco.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"
#include "shell/menu/shown_name.h"

namespace quelt::shell {

namespace {

struct Table {
  const char* tab;
  const char* mode;          // the `sv_type` of a game of this table
  const char* save_command;  // stores the player's last score of the mode
  const char* last_score;    // the root's copy of that score
};
constexpr std::array<Table, 3> kTables = {{
    {movie::N_("Приключение"), "adventure", "SaveAdvScore", "adv_score"},
    {movie::N_("Бесконечная"), "endless", "SaveEndlScore", "endl_score"},
    {movie::N_("Логика"), "logic", "SavePuzzScore", "puzz_score"},
}};

// Loose equality, as the scores in the reply (text) meet `sv_score` (a number from the game).
// Nothing equals a missing value, so a broken entry never passes for the last game.
bool loosely_equal(const movie::Value& a, const movie::Value& b) {
  if (a.is_undefined() || b.is_undefined()) return false;
  if (a.is_text() && b.is_text()) return a.text() == b.text();
  return a.number() == b.number();
}

class HighScoreScreen : public Screen {
 public:
  void enter(Menu& m) override {
    auto& rt = m.rt();
    rt.set("hisco", "");
    rt.fscommand("getPLScores", rt.get("last_player").text());
    rt.fscommand("getHighScore", "");
  }

  std::string_view focus() const override { return "Назад"; }

  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::main_menu);
    const movie::Value& hisco = m.rt().get("hisco");
    if (shown_ < 0 && hisco.is_text() && !hisco.is_text("")) {
      tables_ = parse_hisco(hisco.text());
      const int type = m.rt().get("game_type").integer();
      show_table(m, type >= 0 && type < 3 ? type : 0);
    }
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    look::dialog_screen(scene, rt.frame(), {150, 90, 500, 480}, rt.tr("Рекорды"));
    for (int t = 0; t < 3; ++t) {
      const movie::Rect box{170 + 155.0 * t, 146, 150, 34};
      const std::string tab = rt.tr(kTables[t].tab);
      if (t == shown_) selected_tab(scene, tab, box);
      else if (m.ui().button(tab, box, shown_ >= 0)) show_table(m, t);
    }
    if (shown_ >= 0) lines(scene);
    else look::caption(scene, rt.tr("Загрузка…"), {150, 290, 500, 24}, 16, movie::Align::center, look::kDim);
    if (!result_.empty()) look::caption(scene, result_, {150, 482, 500, 24}, 17, movie::Align::center, look::kTitle);
    if (m.ui().button(rt.tr("Назад"), {320, 514, 160, 40})) m.go(ScreenId::main_menu);
  }

 private:
  void show_table(Menu& m, int t) {
    auto& rt = m.rt();
    const Table& table = kTables[static_cast<size_t>(t)];
    const movie::Value sv_score = rt.get("sv_score");
    shown_ = t;
    highlighted_.fill(false);
    bool has_last_game = false;
    const auto& entries = tables_[static_cast<size_t>(t)];
    for (size_t k = 0; k < entries.size(); ++k) {
      if (loosely_equal(entries[k].score, sv_score) && loosely_equal(entries[k].name, rt.get("sv_player")) &&
          rt.get("sv_type").is_text(table.mode)) {
        highlighted_[k] = true;
        has_last_game = true;
      }
    }
    result_.clear();
    const std::string last = rt.get(table.last_score).text();
    if (has_last_game || sv_score.is_defined()) {
      if (!has_last_game) result_ = result_line(rt, sv_score);
      rt.fscommand(table.save_command, sv_score.text());
      rt.set(table.last_score, sv_score);
    } else if (last != "0" && last != "undefined" && !last.empty()) {
      result_ = result_line(rt, rt.get(table.last_score));
    }
    rt.set("sv_score", movie::Value());
  }

  static std::string result_line(const movie::MovieRuntime& rt, const movie::Value& score) {
    return movie::fill(rt.tr("набрано %d очков в последней игре", "набрано %d очков в последней игре", score.integer()),
                       {score.text()});
  }

  static void selected_tab(movie::Scene& scene, const std::string& label, const movie::Rect& box) {
    movie::Shape s;
    s.box = box;
    s.fill = {255, 214, 120, 235};
    s.stroke = {120, 70, 20, 255};
    s.stroke_width = 2;
    s.radius = 8;
    scene.add(s);
    movie::Text t;
    t.text = label;
    t.box = {box.x, box.y + (box.h - 20) / 2, box.w, 20};
    t.size = box.h * 0.46;  // as the other tabs, buttons of the same height, set their labels
    t.bold = true;
    t.align = movie::Align::center;
    t.color = {70, 38, 8, 255};
    scene.add(t);
  }

  void lines(movie::Scene& scene) const {
    const auto& entries = tables_[static_cast<size_t>(shown_)];
    for (size_t k = 0; k < static_cast<size_t>(kScoreLines); ++k) {
      const double y = 196 + 28.0 * static_cast<double>(k);
      if (highlighted_[k]) {
        movie::Shape bar;
        bar.box = {176, y - 2, 448, 26};
        bar.fill = look::kHighlight;
        bar.radius = 5;
        scene.add(bar);
      }
      if (k >= entries.size()) continue;
      const ScoreEntry& e = entries[k];
      look::caption(scene, std::to_string(k + 1) + ".", {184, y, 40, 22}, 17, movie::Align::right, look::kDim);
      // The whole name, set smaller when long, ends clear of the score.
      movie::Text name = movie::text(e.name.text(), {236, y, 254, 22}, 17);
      name.min_size = look::kSmallestReadable;
      name.color = look::kText;
      scene.add(name);
      look::caption(scene, e.score.is_defined() ? shown_name(e.score.text(), 10) : "", {500, y, 110, 22}, 17,
                    movie::Align::right);
    }
  }

  ScoreTables tables_;
  int shown_ = -1;  // the table on show; -1 until the reply has come
  std::array<bool, kScoreLines> highlighted_{};
  std::string result_;
};

}  // namespace

std::unique_ptr<Screen> make_high_score_screen() { return std::make_unique<HighScoreScreen>(); }

}  // namespace quelt::shell
