#pragma once
// A game's pause menu: a main page of buttons, a settings page and help pages, over a panel that
// blocks the game beneath. The game says what the menu holds (PauseMenuDef) and acts on what the
// player chooses (Choice); the menu itself only turns its pages.
//
// A game opens it with `open` when the player asks to pause, then calls `tick` every frame it
// shows (its widgets act there; run again as the redraw of act_then_redraw, it only draws), and
// `escape` on a frame on which Escape was pressed (PauseFlags). The menu never closes itself: on
// Choice::resume the game hides it and goes on. Its labels and words are given in Russian, marked
// with movie::N_ for the catalogues, and the menu shows them translated.
//
//   play::PauseMenuDef def;
//   def.main = {{N_("Продолжить"), Opens::resume, 0}, {N_("Настройки"), Opens::settings, 0},
//               {N_("Помощь"), Opens::help, 0}, {N_("Сохранить"), Opens::game, kSave}};
//   def.help = {{N_("Как играть ..."), {}}, {N_("Уроки"), {{N_("Основы"), "tutor1", {85, 90, 250, 44}}}}};
//   def.previous.box = {...};  def.next.box = {...};  // where the game puts its arrows
//   def.settings = ...;  // where the settings page puts its rows, in stage units

#include <string>
#include <vector>

#include "platform/movie/scene.h"
#include "platform/movie/translation.h"
#include "shell/play/settings_page.h"
#include "shell/shell.h"

namespace quelt::play {

// A button of a page, its box in the menu's own coordinates (from the panel's top left).
struct MenuButton {
  std::string label;
  movie::Rect box;
};

struct HelpPage {
  std::string text;  // wrapped and centred under the title
  // Buttons that replay a lesson: the menu hands the game the lesson's name.
  struct Replay {
    std::string label;
    std::string lesson;
    movie::Rect box;
  };
  std::vector<Replay> replays;
};

struct PauseMenuDef {
  movie::Rect box{190, 90, 420, 420};  // the panel on the stage

  // The main page's buttons under its title, top down, 60 units apart.
  enum class Opens { resume, settings, help, game };
  struct MainButton {
    std::string label;
    Opens opens = Opens::game;
    int action = 0;  // with Opens::game: the game's own number for what the button does
  };
  std::vector<MainButton> main;

  // The help pages, the first shown first, each page's words wrapped in `help_text` (above its
  // replay buttons, if it has any). `back`
  // returns to the main page; with more than one page, the arrows `previous` and `next` turn them
  // and the page's number stands between the two, or in `page_number` when it is given.
  std::vector<HelpPage> help;
  // The pages of the keys and the pad, after the others while the keys are in use.
  std::vector<HelpPage> keys;
  movie::Rect help_text{40, 90, 340, 150};
  double help_text_size = 20;
  MenuButton back{movie::N_("Назад"), {135, 340, 150, 44}};
  MenuButton previous{"◀", {}}, next{"▶", {}};
  movie::Rect page_number{};

  SettingsLayout settings;
};

class PauseMenu {
 public:
  struct Choice {
    enum class Kind { none, resume, action, lesson };
    Kind kind = Kind::none;
    int action = 0;      // Kind::action: the main button's number
    std::string lesson;  // Kind::lesson: the lesson to replay

    static Choice resume() { return {Kind::resume, 0, {}}; }
    static Choice game(int action) { return {Kind::action, action, {}}; }
    static Choice replay(std::string lesson) { return {Kind::lesson, 0, std::move(lesson)}; }
  };

  explicit PauseMenu(PauseMenuDef def) : def_(std::move(def)), settings_(def_.settings) {}

  // Opens on the main page, the sliders at the current volumes.
  void open(shell::Shell& shell);
  // Escape: resumes from the main page, goes back to it from the others.
  Choice escape();
  // Draws the page and handles its widgets.
  Choice tick(shell::Shell& shell);

  // The page showing now, for a game that adds its own pictures to it.
  enum class Page { main, settings, help };
  Page page() const { return page_; }
  size_t help_page() const { return help_page_; }  // the index into `help`, on a help page

 private:
  // Turns to a page. The keys' focus starts on its first widget, or back on the main page on the
  // button that led away from it.
  void go(Page page);
  Choice main_page(shell::Shell& shell);
  Choice help_page(shell::Shell& shell);
  // The help pages on show: the keys' pages with them while the keys are in use.
  std::vector<const HelpPage*> help_pages(bool keys_in_use) const;
  movie::Rect at(const movie::Rect& r) const { return {def_.box.x + r.x, def_.box.y + r.y, r.w, r.h}; }
  void title(shell::Shell& shell, const std::string& text) const;

  PauseMenuDef def_;
  SettingsPage settings_;
  Page page_ = Page::main;
  size_t help_page_ = 0;
  std::string focus_;       // where the keys' focus goes on the page turned to ...
  bool focus_due_ = false;  // ... once the menu is next drawn
};

}  // namespace quelt::play
