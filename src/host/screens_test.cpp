// Every screen a player meets, reached as a player reaches it, in each language the game speaks:
// its words lie whole on the panel or ribbon they are written on, at both output sizes, no text
// or label gives way to an ellipsis, and every word a player must read stands out from what is
// behind it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "art/text.h"
#include "art/widget.h"
#include "art/writing_area.h"
#include "host/headless.h"
#include "host/script.h"
#include "language/languages.h"
#include "logic/solution.h"
#include "logic/testing/aim_point.h"
#include "platform/registry/scratch_folder.h"
#include "render/png.h"
#include "render/scene_renderer.h"

namespace quelt::host {
namespace {

using movie::Rect;

// Ways through the menus, as a player goes.
const std::string kMenu = "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\nframes 184\n";
std::string press(const std::string& label, int frames = 3) {
  return "press \"" + label + "\"\nframes " + std::to_string(frames) + "\n";
}
const std::string kAdventure = kMenu + press("Играть", 1) + press("Приключение", 2);
const std::string kStartMap = kAdventure + press("Новая игра");
const std::string kBoard = kStartMap + press("Играть") + press("Пропустить урок", 12) + press("ОК", 60);
const std::string kPause = kBoard + "key escape\nframes 2\n";
const std::string kHelp = kPause + press("Помощь");
std::string help_page(int page) {
  std::string s = kHelp;
  for (int k = 1; k < page; ++k) s += press("▶", 5);
  return s;
}
const std::string kLogic = kMenu + press("Играть", 1) + press("Логика", 2);
const std::string kLogicLevel = kLogic + press("Новая игра", 42) + press("Пропустить урок", 40);
// A saved game to continue: the adventure at 3-3, the logic game at its third level.
std::string saved(int type, int level) {
  return kMenu + "send setGameType \"" + std::to_string(type) + "\"\nsend setLevel \"" + std::to_string(level) +
         "\"\nsend setGameScore \"500\"\nframes 2\n" + press("Играть", 1) +
         press(type == 0 ? "Приключение" : "Логика", 4);
}
std::string players(const std::vector<std::string>& names) {
  std::string s = "send getPlayers \"\"\n";
  for (const std::string& n : names) s += "send newPlayer \"" + n + "\"\n";
  return s + "send setLastPlayer \"Anna\"\nframes 184\n" + press("ЕСЛИ ЭТО НЕ ВЫ, КЛИКНИТЕ ЗДЕСЬ", 2);
}
// A board whose only group comes from a bug of colour 2 shot from the left into row 2, then the
// shot itself; `blast` puts a bomb beside the group.
std::string shot_from_the_left(bool bomb) {
  return std::string("board \"1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / ") + (bomb ? "22" : "4") +
         " 2 3 4 5 6 / 3 4 5 6 7 8 gun=2 next=3\"\nmouse 100 260\nframes 12\nclick 100 260\n";
}
// A lesson from the help's last page, and its practice board's shots: the board of n cells stands
// at x 501 (a 3 by 3 one at 522), its rows 42 apart from y 237 (258).
std::string lesson(const std::string& label) { return help_page(5) + press(label, 30); }
std::string lesson_shot(int n, char side, int line) {
  const double first = n == 3 ? 543 : 522, top = n == 3 ? 258 : 237;
  const double x = side == 'R' ? first + 42 * (n - 1) + 63 : side == 'L' ? first - 63 : first + 42 * line;
  const double y = side == 'B' ? top + 42 * (n - 1) + 63 : top + 42 * line;
  const std::string at = std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
  return "mouse " + at + "\nframes 12\nclick " + at + "\nframes 3\n";
}
// The logic game's first level played to its end with the stored solution.
std::string logic_solved() {
  std::string s = kLogicLevel;
  const std::optional<std::vector<logic::Move>> moves = logic::parse_solution(logic::best_solution(1));
  for (const logic::Move& m : *moves) {
    for (int k = 0; k < m.rotations; ++k) s += "key space\n";
    const board::Point p = logic::testing::aim_point(m.side, m.line);
    const std::string at = std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    s += "mouse " + at + "\nframes 15\nclick " + at + "\nframes 6\n";
  }
  return s + "frames 4\n";
}

struct ScreenCase {
  std::string name;
  std::string script;
  std::optional<std::string> language = std::nullopt;  // none: the game's own Russian
};

std::ostream& operator<<(std::ostream& o, const ScreenCase& c) { return o << c.name; }

std::vector<ScreenCase> russian_screens() {
  const std::string tutor1 = lesson("Основы игры") + lesson_shot(3, 'R', 1);
  const std::string tutor2 = tutor1 + "frames 60\n" + press("ОК", 30) + lesson_shot(3, 'R', 0);
  const std::string tutor3 = tutor2 + "frames 60\n" + press("ОК", 30) + lesson_shot(4, 'R', 2);
  const std::string tutor4 = tutor3 + "frames 60\n" + press("ОК", 30) + lesson_shot(4, 'R', 2);
  return {
      {"intro", "frames 115\n"},
      {"new_player", "frames 184\n"},
      {"main_menu", kMenu},
      {"players_1", players({"Anna"})},
      {"players_3", players({"Anna", "Boris", "Clara"})},
      {"players_11",
       players({"Anna", "Boris", "Clara", "Dmitri", "Elena", "Fyodor", "Galina", "Igor", "Katya", "Lev", "Maria"})},
      {"game_type", kMenu + press("Играть", 2)},
      {"nothing_saved", kAdventure},
      {"adventure_saved", saved(0, 12)},
      {"logic_saved", saved(2, 3)},
      {"options", kMenu + press("Настройки", 2)},
      {"high_scores", kMenu + press("Рекорды", 4)},
      {"last_game_score", kMenu + "send SaveAdvScore \"2950\"\n" + press("Рекорды", 4)},
      {"store_notice", kMenu + "set store_state \"read-only\"\nframes 2\n"},
      {"start_map", kStartMap},
      {"map", saved(0, 30) + press("Продолжить", 10)},
      {"start_panel", kStartMap + press("Играть") + press("Пропустить урок", 12)},
      {"board", kBoard + "mouse 100 260\nframes 12\n"},
      {"push", kBoard + shot_from_the_left(false) + "frames 1\n"},
      {"clearing", kBoard + shot_from_the_left(false) + "frames 18\n"},
      {"blast", kBoard + shot_from_the_left(true) + "frames 20\n"},
      // Two steps: the bug falling into the group's place makes a row of three; the next bug is strong.
      {"banners", kBoard + "board \"5 1 3 4 6 7 / 2 4 6 7 8 1 / 3 6 7 8 1 4 / 2 5 5 1 3 6 / 4 8 1 3 6 7 / 6 7 8 2 4 3 "
                           "gun=2 next=3\"\nmouse 100 260\nframes 12\nclick 100 260\nframes 80\n"},
      {"level_won", kBoard + "level \"3 191.9\"\nframes 1\n" + shot_from_the_left(false) + "frames 46\n"},
      {"hint", kBoard + "mouse 100 260\nframes 12\n" + press("Подсказка", 20)},
      {"low_time", kBoard + "level \"3 10\"\nframes 20\nmouse 100 260\nframes 12\n"},
      {"pause", kPause},
      {"help_1", help_page(1)},
      {"help_2", help_page(2)},
      {"help_3", help_page(3)},
      {"help_4", help_page(4)},
      {"help_5", help_page(5)},
      {"settings", kPause + press("Настройки")},
      {"game_over", kBoard + "level \"3 1\"\nframes 20\nmouse 100 260\nframes 80\n"},
      {"victory", kBoard + "level \"64 191.9\"\nframes 1\n" + shot_from_the_left(false) + "frames 80\n"},
      {"tutor1", tutor1},
      {"tutor1_done", tutor1 + "frames 60\n"},
      {"tutor2", tutor2},
      {"tutor3", tutor3},
      {"tutor4", tutor4},
      {"power_tutor", lesson("Сильный жук") + lesson_shot(4, 'L', 1)},
      {"rainbow_tutor", lesson("Радужный жук") + press("Продолжить", 4) + lesson_shot(4, 'L', 1)},
      {"universal_tutor", lesson("Универсальный жук") + press("Продолжить", 4) + lesson_shot(4, 'L', 1)},
      {"destroyer_tutor", lesson("Разрушающий жук") + press("Продолжить", 4) + lesson_shot(4, 'L', 1)},
      {"title_card", lesson("Радужный жук")},
      {"lesson_paused", lesson("Сильный жук") + "key escape\nframes 2\n"},
      {"logic_tutor", kLogic + press("Новая игра", 90) + "mouse 720 280\nframes 8\n"},
      {"logic_level", kLogicLevel + "mouse 330 20\nframes 12\n"},
      {"logic_pause", kLogicLevel + "key escape\nframes 2\n"},
      {"logic_settings", kLogicLevel + "key escape\nframes 2\n" + press("Настройки")},
      {"logic_help", kLogicLevel + "key escape\nframes 2\n" + press("Помощь")},
      {"logic_result", logic_solved()},
      {"endless", kMenu + press("Играть", 1) + press("Бесконечная игра", 12) + press("Пропустить урок", 12) +
                      press("ОК", 60) + "mouse 100 260\nframes 12\n"},
  };
}

// The script as a player who reads `code` plays it: each button pressed by its label in that
// language, as the build's catalogue gives it.
std::string in_language(const std::string& script, const std::string& code) {
  static language::Languages languages(language::locale_folder());
  const std::shared_ptr<const language::Catalogue> words = languages.translation(code);
  EXPECT_TRUE(words) << "the build's catalogue for " << code;
  std::istringstream lines(script);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    const std::string press = "press \"";
    if (words && line.starts_with(press)) {
      const std::string label = line.substr(press.size(), line.size() - press.size() - 1);
      const std::string* translated = words->text(label);
      line = press + (translated ? *translated : label) + "\"";
    }
    out += line + "\n";
  }
  return out;
}

// Every screen in Russian, then in each language of the build's catalogues (QUELT_LANGUAGES).
std::vector<ScreenCase> screens() {
  std::vector<ScreenCase> all = russian_screens();
  std::istringstream languages(QUELT_LANGUAGES);
  for (std::string code; languages >> code;)
    for (const ScreenCase& c : russian_screens())
      all.push_back({c.name + "_" + code, in_language(c.script, code), code});
  return all;
}

// The game run on the script, and what its last frame shows.
movie::Scene play(const ScreenCase& c) {
  registry::ScratchFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::ostream nowhere(nullptr);
  HeadlessOptions options;
  options.language = c.language;
  HeadlessSession game(options, nowhere);
  for (const Directive& d : parse_script(c.script))
    if (!game.run(d)) break;
  movie::Scene shown = game.scene();
  game.finish();
  return shown;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect box_of(const movie::Item& item) {
  return std::visit([](const auto& it) { return it.box; }, item);
}

std::string describe(const Rect& r) {
  std::ostringstream o;
  o << "(" << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
  return o.str();
}

bool covers_stage(const movie::Item& item) {
  const auto* s = std::get_if<movie::Sprite>(&item);
  return s && s->box.x <= 0 && s->box.y <= 0 && s->box.x + s->box.w >= 800 && s->box.y + s->box.h >= 600;
}

bool inside(const Rect& a, const Rect& room) {
  return a.x >= room.x && a.y >= room.y && a.x + a.w <= room.x + room.w && a.y + a.h <= room.y + room.h;
}

// A text the game means to be read: not a shadow or a fading copy, and not put away under a later
// picture that covers the whole stage (the pause menu's dimming, a lesson's backdrop) or under a
// panel that covers it whole.
bool meant_to_be_read(const movie::Scene& scene, size_t i) {
  const auto& t = std::get<movie::Text>(scene.items[i]);
  if (t.color.a < 255) return false;
  const Rect area = art::text_area(t);
  for (size_t k = i + 1; k < scene.items.size(); ++k) {
    if (covers_stage(scene.items[k])) return false;
    const auto* s = std::get_if<movie::Sprite>(&scene.items[k]);
    if (s && s->art == "panel" && inside(area, s->box)) return false;
  }
  return true;
}

// What a later picture or widget hides of a text, if anything.
std::optional<std::string> covered(const movie::Scene& scene, size_t i, const Rect& area) {
  for (size_t k = i + 1; k < scene.items.size(); ++k) {
    const movie::Item& item = scene.items[k];
    if (std::holds_alternative<movie::Text>(item) || !overlap(box_of(item), area)) continue;
    if (const auto* s = std::get_if<movie::Sprite>(&item)) return "the picture \"" + s->art + "\"";
    if (const auto* w = std::get_if<movie::Widget>(&item)) return "the widget \"" + w->label + "\"";
    return "a shape";
  }
  return std::nullopt;
}

// What the text at `i` is written on: the last picture that carries words, or plate, drawn before
// it under the middle of its box; the stage itself if there is none above the last backdrop.
std::pair<std::string, Rect> ground_of(const movie::Scene& scene, size_t i) {
  const Rect& box = std::get<movie::Text>(scene.items[i]).box;
  for (size_t k = i; k-- > 0;) {
    if (const auto* s = std::get_if<movie::Sprite>(&scene.items[k])) {
      if (const std::optional<Rect> area = art::writing_area(*s); area && area->contains(box.cx(), box.cy()))
        return {s->art + " " + std::to_string(s->code), *area};
      if (s->art == "background") break;
    }
    if (const auto* plate = std::get_if<movie::Shape>(&scene.items[k]))
      if (plate->fill.a > 0 && plate->box.contains(box.cx(), box.cy())) return {"plate", plate->box};
  }
  return {"the stage", {0, 0, 800, 600}};
}

void expect_texts_whole_on_their_ground(const movie::Scene& s) {
  int texts = 0;
  for (size_t i = 0; i < s.items.size(); ++i) {
    const auto* t = std::get_if<movie::Text>(&s.items[i]);
    if (!t || t->text.empty() || !meant_to_be_read(s, i)) continue;
    ++texts;
    if (const auto hider = covered(s, i, art::text_area(*t)))
      ADD_FAILURE() << *hider << " covers \"" << t->text << "\"";
    EXPECT_FALSE(art::cut_short(*t)) << "\"" << t->text << "\" does not show whole in " << describe(t->box);
    const auto [ground, area] = ground_of(s, i);
    // At the stage's own size and full screen's 1440 x 1080: a font's rounding may differ.
    for (const double scale : {1.0, 1.8}) {
      const Rect r = art::text_area(*t, scale);
      constexpr double kSlack = 0.5;
      EXPECT_TRUE(r.x >= area.x - kSlack && r.y >= area.y - kSlack && r.x + r.w <= area.x + area.w + kSlack &&
                  r.y + r.h <= area.y + area.h + kSlack)
          << "\"" << t->text << "\" at " << describe(r) << " leaves " << ground << " " << describe(area) << " at scale "
          << scale;
    }
  }
  EXPECT_GT(texts, 0) << "the screen shows no words at all: its script went astray";
}

// The labels of buttons and check boxes show whole; a list's rows carry players' names, which may
// give way.
void expect_labels_whole(const movie::Scene& s) {
  for (const movie::Item& item : s.items) {
    const auto* w = std::get_if<movie::Widget>(&item);
    if (!w || w->kind == movie::WidgetKind::list_row) continue;
    EXPECT_FALSE(art::label_cut_short(*w)) << "the label \"" << w->label << "\" is too long for " << describe(w->box);
  }
}

// Relative luminance of an sRGB colour, as contrast ratios are reckoned.
double luminance(double r, double g, double b) {
  const auto lin = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The scene without its words, drawn at the stage's size as the game draws it.
class Backdrop {
 public:
  explicit Backdrop(const movie::Scene& scene)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888)) {
    movie::Scene bare;
    for (const movie::Item& item : scene.items)
      if (!std::holds_alternative<movie::Text>(item)) bare.add(item);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
    {
      render::SceneRenderer r(renderer);
      r.draw(bare);
      SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
  }
  ~Backdrop() { SDL_FreeSurface(surface_); }
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // The mean luminance under a stage rectangle.
  double luminance_under(const Rect& r) const {
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, 799),
              x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.w)), x0 + 1, 800);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, 599),
              y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.h)), y0 + 1, 600);
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint32_t p = static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        sum += luminance((p >> 16) & 255, (p >> 8) & 255, p & 255);
      }
    return sum / ((x1 - x0) * (y1 - y0));
  }

 private:
  SDL_Surface* surface_;
};

void expect_texts_stand_out(const movie::Scene& s) {
  const Backdrop behind(s);
  for (size_t i = 0; i < s.items.size(); ++i) {
    const auto* t = std::get_if<movie::Text>(&s.items[i]);
    if (!t || t->text.empty()) continue;
    const Rect area = art::text_area(*t);
    if (!meant_to_be_read(s, i) || covered(s, i, area)) continue;
    const double ratio = contrast(luminance(t->color.r, t->color.g, t->color.b), behind.luminance_under(area));
    EXPECT_GE(ratio, 4.5) << "\"" << t->text << "\" at " << describe(area);
  }
}

class Screens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, TheirWordsLieWholeOnTheirGroundAndStandOutFromIt) {
  const movie::Scene s = play(GetParam());
  // To look at them all: QUELT_SCREENS=folder saves every screen there at both sizes.
  if (const char* folder = std::getenv("QUELT_SCREENS")) {
    const std::string base = std::string(folder) + "/" + GetParam().name;
    render::save_png(s, base + ".png");
    render::save_png(s, base + "_big.png", 1920, 1080);
  }
  expect_texts_whole_on_their_ground(s);
  expect_labels_whole(s);
  expect_texts_stand_out(s);
}

INSTANTIATE_TEST_SUITE_P(All, Screens, ::testing::ValuesIn(screens()),
                         [](const ::testing::TestParamInfo<ScreenCase>& c) { return c.param.name; });

}  // namespace
}  // namespace quelt::host
