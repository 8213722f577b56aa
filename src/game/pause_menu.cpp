#include "game/pause_menu.h"

#include <cmath>
#include <iterator>

#include "platform/movie/placeholders.h"
#include "shell/look.h"

namespace quelt::game {

namespace {

using movie::Rect;
using Opens = play::PauseMenuDef::Opens;
namespace look = shell::look;

constexpr Rect kBox{190, 70, 420, 460};
// The number given to the single main entry that opens Opens::game. act answers save to every
// Kind::action without looking at it, so a second such entry would need a case of its own there.
constexpr int kSave = 1;

// The help pages' words; `decorate` adds each page's pictures.
constexpr const char* kControls = movie::N_(
    "Наведите курсор на ряд или столбец и отпустите левую кнопку мыши. Правая кнопка меняет местами "
    "жука в пушке и следующего.");
constexpr const char* kEndlessControls = movie::N_(
    "Наведите курсор на ряд или столбец и отпустите левую кнопку мыши. Правая кнопка меняет жуков "
    "местами. Полоса не убывает: каждая полная полоса — новый уровень.");
constexpr const char* kSpecialBugs = movie::N_(
    "Сильного жука можно вдвинуть на две или три клетки. Радужный перекрашивает линию, универсальный "
    "подходит к любому цвету, разрушающий убирает весь цвет, в который попал.");
constexpr const char* kBombsAndWebs = movie::N_(
    "Четыре жука одного цвета оставляют бомбу. Паутина запирает ряд и столбец жука. Подсказка "
    "показывает ход за 30 делений полосы.");
constexpr const char* kBar =
    movie::N_("Очки наполняют полосу, пока вы целитесь, она убывает. Полная полоса — уровень пройден.");
constexpr const char* kEndlessBar = movie::N_("Очки наполняют полосу. Игра идёт, пока вы не запишете свои очки.");
constexpr const char* kLessons = movie::N_("Посмотреть урок ещё раз:");
// Shown while the keys or the pad are in use.
constexpr const char* kKeys = movie::N_(
    "С клавиатуры: ← и → ведут прицел по кругу, ↑ и ↓ — на другую сторону, пробел — выстрел (держите, "
    "чтобы зарядить сильного жука), Tab — поменять жуков, H — подсказка, Esc — пауза.");
constexpr const char* kPad = movie::N_(
    "С геймпада: крестовина или левый стик — прицел, A — выстрел (держите, чтобы зарядить), X — поменять "
    "жуков, Y — подсказка, Start — пауза, B — назад.");

play::SettingsLayout settings() {
  play::SettingsLayout l;
  l.first_row_y = kBox.y + 110;
  l.row_gap = 56;
  l.label_x = kBox.x + 40;
  l.label_w = 140;
  l.label_color = look::kText;
  l.track_left = kBox.x + 195;
  l.shows_values = true;
  l.rounds_opening_volume = true;
  // In a game the music plays at the volume alone, without a tune's own share of it.
  l.music_volume = play::SettingsLayout::MusicVolume::plain;
  l.tutorials = {kBox.x + 60, kBox.y + 240, 300, 28};
  l.full_screen = {kBox.x + 60, kBox.y + 284, 300, 28};
  l.done_label = movie::N_("ОК");
  l.done = {kBox.x + 135, kBox.y + 370, 150, 44};
  return l;
}

play::PauseMenuDef definition(Mode mode) {
  const bool adventure = mode == Mode::adventure;
  play::PauseMenuDef def;
  def.box = kBox;
  def.main = {{movie::N_("Продолжить"), Opens::resume, 0},
              {movie::N_("Помощь"), Opens::help, 0},
              {movie::N_("Настройки"), Opens::settings, 0},
              {adventure ? movie::N_("Сохранить и выйти") : movie::N_("Записать очки и выйти"), Opens::game, kSave}};
  std::vector<play::HelpPage::Replay> replays;
  const char* lessons[][2] = {{movie::N_("Основы игры"), "tutor1"},
                              {movie::N_("Сильный жук"), "power_tutor"},
                              {movie::N_("Радужный жук"), "rainbow_tutor"},
                              {movie::N_("Универсальный жук"), "universal_tutor"},
                              {movie::N_("Разрушающий жук"), "destroyer_tutor"}};
  // One column under the page's words, wide enough for every name at one size.
  for (size_t k = 0; k < std::size(lessons); ++k)
    replays.push_back({lessons[k][0], lessons[k][1], {70, 122 + 42 * static_cast<double>(k), 280, 36}});
  def.help = {{adventure ? kControls : kEndlessControls, {}},
              {kSpecialBugs, {}},
              {kBombsAndWebs, {}},
              {adventure ? kBar : kEndlessBar, {}},
              {kLessons, std::move(replays)}};
  def.keys = {{kKeys, {}}, {kPad, {}}};
  // The words above, the page's pictures under them (see `decorate`), then the arrows with the
  // page's number, and the way back at the foot.
  def.help_text = {30, 78, 360, 150};
  def.help_text_size = 18;
  def.previous.box = {100, 344, 64, 40};
  def.next.box = {256, 344, 64, 40};
  def.back = {movie::N_("В меню"), {135, 398, 150, 44}};
  def.settings = settings();
  return def;
}

void row_of_bugs(movie::Scene& scene, std::initializer_list<int> codes, double y) {
  // Each bug takes 68: a picture of 56 with 6 on either side. Half the row's width is 34 per bug,
  // so four bugs start at 264 and end at 536, centred on 400.
  double x = 400 - 34.0 * static_cast<double>(codes.size());
  for (int c : codes) {
    // Code 0 stands for a web in this list, drawn from other art with state 3.
    scene.add(movie::sprite(c == 0 ? "web" : "bug", c, {x + 6, y, 56, 56}, c == 0 ? 3 : 0));
    x += 68;
  }
}

}  // namespace

PauseMenu::PauseMenu(Mode mode) : mode_(mode), menu_(definition(mode)) {}

// Both tick and escape come through here, so a choice means the same from a button and from the
// key.
PauseMenu::Action PauseMenu::act(const play::PauseMenu::Choice& c) {
  using Kind = play::PauseMenu::Choice::Kind;
  switch (c.kind) {
    case Kind::none: return Action::none;
    case Kind::resume: return Action::resume;
    case Kind::action: return Action::save;
    // The name is stored before the action is returned, because the caller reads it through
    // lesson() afterwards.
    case Kind::lesson: lesson_ = c.lesson; return Action::lesson;
  }
  return Action::none;
}

PauseMenu::Action PauseMenu::tick(shell::Shell& shell, const PauseInfo& info) {
  // The menu goes first: decorate then sees the page a click has just opened, and its pictures lie
  // over the page instead of under it.
  const Action a = act(menu_.tick(shell));
  decorate(shell, info);
  return a;
}

void PauseMenu::decorate(shell::Shell& shell, const PauseInfo& info) const {
  auto& scene = shell.rt().scene();
  const bool adventure = mode_ == Mode::adventure;
  using Page = play::PauseMenu::Page;
  if (menu_.page() == Page::settings) return;
  if (menu_.page() == Page::main) {
    auto& rt = shell.rt();
    look::caption(scene, movie::fill(rt.tr("Уровень %s     Очки %d"), {info.level, std::to_string(info.score)}),
                  {kBox.x, kBox.y + 356, kBox.w, 24}, 18);
    if (info.seconds >= 0) {
      const long s = std::lround(std::floor(info.seconds));
      const std::string clock = std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
      look::caption(scene, movie::fill(rt.tr("Времени осталось: %s"), {clock}), {kBox.x, kBox.y + 384, kBox.w, 22}, 16,
                    movie::Align::center, look::kDim);
    }
    return;
  }
  // The help pages in the order `definition` gives them.
  switch (menu_.help_page()) {
    case 0: scene.add(movie::sprite("controls", adventure ? 0 : 1, {282, kBox.y + 228, 236, 112}, 0)); break;
    case 1: row_of_bugs(scene, {13, 10, 9, 20}, kBox.y + 256); break;
    case 2:
      row_of_bugs(scene, {24, 0}, kBox.y + 256);
      scene.add(movie::sprite("arrow", 0, {480, kBox.y + 266, 36, 36}, 0));
      break;
    case 3:
      scene.add(movie::sprite("bar_frame", 0, {384, kBox.y + 230, 32, 104}, 0));
      scene.add(movie::sprite("bar", 2, {390, kBox.y + 276, 20, 52}, 0));
      break;
    default: break;
  }
}

}  // namespace quelt::game
