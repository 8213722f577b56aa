#include "shell/play/pause_menu.h"

#include <algorithm>
#include <string>

#include "shell/look.h"
#include "shell/screen_title.h"

namespace quelt::play {

using Choice = PauseMenu::Choice;

void PauseMenu::open(shell::Shell& shell) {
  page_ = Page::main;
  help_page_ = 0;
  settings_.open(shell.rt());
}

Choice PauseMenu::escape() {
  if (page_ == Page::main) return Choice::resume();
  page_ = Page::main;
  return {};
}

Choice PauseMenu::tick(shell::Shell& shell) {
  auto& scene = shell.rt().scene();
  scene.add(movie::sprite("panel", 2, {0, 0, 800, 600}));
  scene.add(movie::sprite("panel", 0, def_.box));
  switch (page_) {
    case Page::settings:
      title(shell, shell.rt().tr("Настройки"));
      if (settings_.tick(shell)) page_ = Page::main;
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
      case PauseMenuDef::Opens::settings: page_ = Page::settings; break;
      case PauseMenuDef::Opens::help: page_ = Page::help; break;
      case PauseMenuDef::Opens::game: choice = Choice::game(b.action); break;
    }
    // What a button does takes effect at once: the buttons below it are not drawn this frame.
    if (choice.kind != Choice::Kind::none) return choice;
  }
  return choice;
}

Choice PauseMenu::help_page(shell::Shell& shell) {
  title(shell, shell.rt().tr("Помощь"));
  if (def_.help.empty()) {
    if (shell.ui().button(shell.rt().tr(def_.back.label), at(def_.back.box))) page_ = Page::main;
    return {};
  }
  const HelpPage& page = def_.help[help_page_];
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
  const size_t pages = def_.help.size();
  if (pages > 1) {
    if (ui.button(def_.previous.label, at(def_.previous.box), help_page_ > 0)) --help_page_;
    if (ui.button(def_.next.label, at(def_.next.box), help_page_ + 1 < pages)) ++help_page_;
    const movie::Rect& p = def_.previous.box;
    const movie::Rect between = at({p.x + p.w, p.y, def_.next.box.x - p.x - p.w, p.h});
    shell::look::caption(shell.rt().scene(), std::to_string(help_page_ + 1) + " / " + std::to_string(pages), between,
                         18);
  }
  if (ui.button(shell.rt().tr(def_.back.label), at(def_.back.box))) page_ = Page::main;
  return {};
}

}  // namespace quelt::play
