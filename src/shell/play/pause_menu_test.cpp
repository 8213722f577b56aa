/*
 * Drives a pause menu inside a small clip by pressing buttons by label and raising host flags,
 * then checks the text shown and the choices handed back. The fixture owns the list of choices and
 * the clip appends to it by reference. The menu opens on the clip's first tick, which SetUp runs,
 * so a test starts from the main page.
 */
#include "shell/play/pause_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/play/pause_flags.h"
#include "shell/play/redraw_frame.h"
#include "shell/testing/clip_driver.h"

namespace quelt::play {
namespace {

using Opens = PauseMenuDef::Opens;
using Kind = PauseMenu::Choice::Kind;

PauseMenuDef two_help_pages() {
  PauseMenuDef def;
  def.main = {{"Продолжить", Opens::resume, 0},
              {"Помощь", Opens::help, 0},
              {"Настройки", Opens::settings, 0},
              {"Сохранить", Opens::game, 7}};
  def.help = {{"Первая страница", {}}, {"Вторая страница", {{"Урок", "tutor2", {85, 200, 250, 44}}}}};
  def.previous = {"◀", {40, 340, 60, 44}};
  def.next = {"▶", {320, 340, 60, 44}};
  def.settings.done_label = "ОК";
  def.settings.done = {325, 430, 150, 44};
  def.settings.track_left = 369;
  return def;
}

// A game that shows nothing but its pause menu, frame by frame as the games do, and keeps what the
// player chose; Escape reaches the menu as a game passes it on.
class MenuClip final : public shell::GameClip {
 public:
  explicit MenuClip(std::vector<PauseMenu::Choice>& chosen) : chosen_(chosen) {}
  void tick(shell::Shell& shell) override {
    // Opening needs the shell, which the constructor is not given. It must happen once only, as
    // `open` turns the menu back to its main page.
    if (!opened_) menu_.open(shell), opened_ = true;
    act_then_redraw(
        shell.ui(), shell.rt(), memo_,
        [&] {
          PauseFlags flags(shell.rt());
          if (flags.escape()) keep(menu_.escape());
          flags.reset_both();
          keep(menu_.tick(shell));
          // True on every frame, so what `act` drew, perhaps a page the menu has just left, is
          // taken out of the scene before the memo shows its picture.
          return true;
        },
        [] { return 0; }, [&] { menu_.tick(shell); });
  }

 private:
  void keep(const PauseMenu::Choice& c) {
    if (c.kind != Kind::none) chosen_.push_back(c);
  }
  PauseMenu menu_{two_help_pages()};
  movie::PictureMemo memo_;
  bool opened_ = false;
  std::vector<PauseMenu::Choice>& chosen_;
};

struct PauseMenuTest : ::testing::Test {
  // Declared before `g`, whose clip refers to it: members are destroyed in reverse order, so the
  // list outlives the driver.
  std::vector<PauseMenu::Choice> chosen;
  shell::testing::ClipDriver g{[this](shell::Shell&) { return std::make_unique<MenuClip>(chosen); }};
  void SetUp() override { g.frames(1); }
  bool shows_button(const std::string& label) const { return movie::find_button(g.scene(), label) != nullptr; }
};

TEST_F(PauseMenuTest, HelpPagesTurnAndReplayTheirLessons) {
  ASSERT_TRUE(g.press("Помощь"));
  EXPECT_TRUE(g.shows_text("Первая страница"));
  // On page index 0 of 2, `previous` is given 0 > 0, false, and `next` 0 + 1 < 2, true.
  EXPECT_FALSE(shows_button("◀")) << "no page before the first";
  ASSERT_TRUE(g.press("▶"));
  EXPECT_TRUE(g.shows_text("Вторая страница"));
  EXPECT_FALSE(shows_button("▶")) << "no page after the last";
  ASSERT_TRUE(g.press("Урок"));
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].kind, Kind::lesson);
  EXPECT_EQ(chosen[0].lesson, "tutor2");
  // Choosing a lesson neither closes the menu nor turns its page, so the second page's arrow is
  // still there to press.
  ASSERT_TRUE(g.press("◀"));
  EXPECT_TRUE(g.shows_text("Первая страница"));
  ASSERT_TRUE(g.press("Назад"));
  EXPECT_TRUE(g.shows_text("Пауза"));
}

TEST_F(PauseMenuTest, EscapeGoesBackToTheMainPageAndResumesFromIt) {
  ASSERT_TRUE(g.press("Настройки"));
  EXPECT_TRUE(g.shows_text("Настройки"));
  g.host_flag("escape_downed");
  g.frames(1);
  EXPECT_TRUE(g.shows_text("Пауза"));
  EXPECT_TRUE(chosen.empty());
  // Raised again because the clip sets both flags back on every frame it acts.
  g.host_flag("escape_downed");
  g.frames(1);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].kind, Kind::resume);
}

TEST_F(PauseMenuTest, TheGamesOwnButtonsHandBackTheirNumbers) {
  ASSERT_TRUE(g.press("Сохранить"));
  ASSERT_TRUE(g.press("Продолжить"));
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].kind, Kind::action);
  EXPECT_EQ(chosen[0].action, 7);
  EXPECT_EQ(chosen[1].kind, Kind::resume);
}

}  // namespace
}  // namespace quelt::play
