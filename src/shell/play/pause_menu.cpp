#include "shell/play/pause_menu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "shell/look.h"
#include "shell/screen_title.h"

namespace quelt::play {

using Choice = PauseMenu::Choice;

void PauseMenu::open(shell::Shell& shell) {
  go(Page::main);
  focus_.clear();
  help_page_ = 0;
  settings_.open(shell.rt());
}

Choice PauseMenu::escape() {
  if (page_ == Page::main) return Choice::resume();
  go(Page::main);
  return {};
}

void PauseMenu::go(Page page) {
  focus_.clear();
  for (const PauseMenuDef::MainButton& b : def_.main)
    if (page == Page::main && ((page_ == Page::settings && b.opens == PauseMenuDef::Opens::settings) ||
                               (page_ == Page::help && b.opens == PauseMenuDef::Opens::help)))
      focus_ = b.label;
  page_ = page;
  focus_due_ = true;
}

Choice PauseMenu::tick(shell::Shell& shell) {
  auto& scene = shell.rt().scene();
  // The menu covers the game: only its own widgets take the keys' focus.
  shell.ui().cover();
  // A button is found by its label as shown, in the language the game speaks.
  if (std::exchange(focus_due_, false)) shell.ui().focus_start(shell.rt().tr(focus_));
  scene.add(movie::sprite("panel", 2, {0, 0, 800, 600}));
  scene.add(movie::sprite("panel", 0, def_.box));
  switch (page_) {
    case Page::settings:
      title(shell, shell.rt().tr("Настройки"));
      if (settings_.tick(shell)) go(Page::main);
      return {};
    case Page::help: return help_page(shell);
    case Page::main: break;
  }
  return main_page(shell);
}

void PauseMenu::title(shell::Shell& shell, const std::string& text) const {
  shell::screen_title(shell.rt().scene(), text, def_.box);
}

Choice PauseMenu::main_page(shell::Shell& shell) {
  title(shell, shell.rt().tr("Пауза"));
  Choice choice;
  double y = 90;
  for (const PauseMenuDef::MainButton& b : def_.main) {
    // One width for all, wide enough for the longest label at the buttons' one size.
    constexpr double kWidth = 320;
    const bool pressed = shell.ui().button(shell.rt().tr(b.label), at({(def_.box.w - kWidth) / 2, y, kWidth, 44}));
    y += 60;
    if (!pressed) continue;
    switch (b.opens) {
      case PauseMenuDef::Opens::resume: choice = Choice::resume(); break;
      case PauseMenuDef::Opens::settings: go(Page::settings); break;
      case PauseMenuDef::Opens::help: go(Page::help); break;
      case PauseMenuDef::Opens::game: choice = Choice::game(b.action); break;
    }
    // What a button does takes effect at once: the buttons below it are not drawn this frame.
    if (choice.kind != Choice::Kind::none) return choice;
  }
  return choice;
}

std::vector<const HelpPage*> PauseMenu::help_pages(bool keys_in_use) const {
  std::vector<const HelpPage*> pages;
  for (const HelpPage& p : def_.help) pages.push_back(&p);
  if (keys_in_use)
    for (const HelpPage& p : def_.keys) pages.push_back(&p);
  return pages;
}

Choice PauseMenu::help_page(shell::Shell& shell) {
  title(shell, shell.rt().tr("Помощь"));
  const std::vector<const HelpPage*> pages = help_pages(shell.ui().keys_in_use());
  if (pages.empty()) {
    if (shell.ui().button(shell.rt().tr(def_.back.label), at(def_.back.box))) go(Page::main);
    return {};
  }
  // The keys' pages go when the pointer moves: the page on show is then the last left.
  help_page_ = std::min(help_page_, pages.size() - 1);
  const HelpPage& page = *pages[help_page_];
  // Over a page's replay buttons the words keep to the room above the first.
  movie::Rect words = def_.help_text;
  if (!page.replays.empty()) words.h = std::min(words.h, page.replays.front().box.y - words.y);
  movie::Text t = movie::text(shell.rt().tr(page.text), at(words), def_.help_text_size, movie::Align::center);
  t.wrap = true;
  t.color = shell::look::kText;
  shell.rt().scene().add(t);
  auto& ui = shell.ui();
  for (const HelpPage::Replay& r : page.replays)
    if (ui.button(shell.rt().tr(r.label), at(r.box))) return Choice::replay(r.lesson);
  // The arrows stay in their places on every page, the one with no page to turn to greyed, and
  // the page's number stands between them.
  const size_t count = pages.size();
  if (count > 1) {
    if (ui.button(def_.previous.label, at(def_.previous.box), help_page_ > 0)) --help_page_;
    if (ui.button(def_.next.label, at(def_.next.box), help_page_ + 1 < count)) ++help_page_;
    const movie::Rect& p = def_.previous.box;
    const movie::Rect between =
        def_.page_number.w > 0 ? at(def_.page_number) : at({p.x + p.w, p.y, def_.next.box.x - p.x - p.w, p.h});
    shell::look::caption(shell.rt().scene(), std::to_string(help_page_ + 1) + " / " + std::to_string(count), between,
                         18);
  }
  if (ui.button(shell.rt().tr(def_.back.label), at(def_.back.box))) go(Page::main);
  return {};
}

}  // namespace quelt::play
