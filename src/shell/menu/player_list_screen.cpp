// The player-list screen: eight names at a time, a selection bar, a scroll bar with its up and
// down buttons, and OK, New and Delete.

#include "shell/look.h"
#include "shell/menu/list_position.h"
#include "shell/menu/menu.h"
#include "shell/menu/screens.h"

namespace quelt::shell {

namespace {

constexpr double kListLeft = 240;
constexpr double kListWidth = 280;
constexpr double kScrollLeft = 526;
constexpr double kScrollWidth = 30;  // wide enough for the arrows to be drawn full size

class PlayerListScreen : public Screen {
 public:
  void enter(Menu& m) override {
    pos_ = {};
    pos_.total = static_cast<int>(m.pls.size());
  }

  std::string_view focus() const override { return "player_row_0"; }

  void poll(Menu& m) override {
    if (m.back()) m.go(ScreenId::main_menu);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    auto& ui = m.ui();
    look::dialog_screen(scene, rt.frame(), {200, 110, 400, 380}, rt.tr("Игроки"));
    look::caption(scene, rt.tr("Выберите себя в списке:"), {200, 172, 400, 24}, 16, movie::Align::center, look::kDim);

    movie::Shape well;
    well.box = {kListLeft - 4, kListTop - 4, kListWidth + 8, kRowHeight * kListRows + 8};
    well.fill = {20, 14, 6, 120};
    well.radius = 6;
    scene.add(well);
    for (int row = 0; row < kListRows; ++row) {
      const int index = pos_.cur_pos + row;
      const std::string label = index < pos_.total ? m.pls[static_cast<size_t>(index)] : "";
      const bool selected = pos_.bar_visible() && pos_.rect_pos - pos_.cur_pos == row;
      const movie::Rect box{kListLeft, kListTop + kRowHeight * row, kListWidth, kRowHeight};
      // A row without a name neither lights up under the pointer nor takes a click.
      const bool named = index < pos_.total;
      if (ui.list_row(label, box, selected, "player_row_" + std::to_string(row), named)) pos_.click_row(row);
    }

    if (ui.button("▲", {kScrollLeft, kThumbTrackTop - 24, kScrollWidth, 24})) pos_.up();
    const Thumb thumb = pos_.thumb();
    ui.scroll_bar({kScrollLeft, kThumbTrackTop, kScrollWidth, kThumbTrackLength}, thumb.top, thumb.length);
    if (ui.button("▼", {kScrollLeft, kThumbTrackTop + kThumbTrackLength, kScrollWidth, 24})) pos_.down();

    if (ui.button(rt.tr("Выбрать"), {226, 396, 112, 40})) choose(m);
    if (ui.button(rt.tr("Новый"), {344, 396, 112, 40})) m.go(ScreenId::new_player);
    if (ui.button(rt.tr("Удалить"), {462, 396, 112, 40})) remove(m);
    look::caption(scene, rt.tr("Esc — в главное меню"), {200, 450, 400, 20}, 13, movie::Align::center, look::kDim);
  }

 private:
  // With an empty list the selection names nobody: the host drops the "undefined" it is sent,
  // and the main menu, finding no player, asks for a new one.
  void choose(Menu& m) {
    if (pos_.rect_pos == -1) return;
    const bool listed = pos_.rect_pos < static_cast<int>(m.pls.size());
    const movie::Value name = listed ? movie::Value(m.pls[static_cast<size_t>(pos_.rect_pos)]) : movie::Value();
    m.rt().fscommand("setLastPlayer", name.text());
    m.rt().set("last_player", name);
    m.go(ScreenId::main_menu);
  }

  void remove(Menu& m) {
    if (m.pls.empty() || pos_.rect_pos < 0 || pos_.rect_pos >= static_cast<int>(m.pls.size())) return;
    const auto at = m.pls.begin() + pos_.rect_pos;
    m.rt().fscommand("deletePlayer", *at);
    m.pls.erase(at);
    pos_.total = static_cast<int>(m.pls.size());
    pos_.after_delete();
  }

  ListPosition pos_;
};

}  // namespace

std::unique_ptr<Screen> make_player_list_screen() { return std::make_unique<PlayerListScreen>(); }

}  // namespace quelt::shell
