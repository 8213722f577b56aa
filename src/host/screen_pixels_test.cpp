// The pictures a player sees, drawn by the renderer as the game's window uses it (kept pictures,
// only what changed, opaque short cuts, stacked backdrops), against a plain redraw of the same
// scene from nothing: on the screens of the whole game, at the window's 800 x 600 and at
// 1920 x 1080 full screen, each after the frames that led to it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host/script.h"
#include "logic/testing/aim_point.h"
#include "platform/registry/scratch_folder.h"
#include "render/plain_redraw.h"
#include "render/scene_renderer.h"
#include "render/testing/pixel_match.h"
#include "render/window_presenter.h"

namespace quelt::host {
namespace {

// How far a block's mean colour may stray: rounding, and the softness of a picture resampled
// while it grows; an undrawn or blackened part is far beyond it.
constexpr int kTolerance = 16;

// SDL's software renderer on a plain surface of a screen's size.
class Output {
 public:
  Output(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~Output() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// A screen as the game's window draws it: with the budget of a window of that size, every
// picture the game shows and only those, onto the pixels the last one left, where it changed.
class WindowScreen {
 public:
  WindowScreen(int w, int h) : out_(w, h), renderer_(out_.renderer(), render::window_cache_bytes(w, h)) {}
  void show(const movie::Scene& picture) {
    renderer_.draw(picture, first_);
    SDL_RenderFlush(out_.renderer());
    first_ = false;
  }
  const Output& output() const { return out_; }

 private:
  Output out_;
  render::SceneRenderer renderer_;
  bool first_ = true;
};

// The whole game in quelt-headless's virtual time, played by script, its pictures shown on
// screens of both sizes from the moment watching starts.
class Playing {
 public:
  Playing() {
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    HeadlessOptions options;
    options.on_picture = [this](const movie::Scene& picture) {
      shown_ = picture;
      for (auto& s : screens_) s->show(picture);
    };
    session_ = std::make_unique<HeadlessSession>(options, nowhere_);
  }
  ~Playing() { session_->finish(); }

  void play(const std::string& script) {
    for (const Directive& d : parse_script(script)) session_->run(d);
  }
  // From here on every picture is drawn as the window draws it, the one now shown first.
  void watch() {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
      screens_.push_back(std::make_unique<WindowScreen>(w, h));
      screens_.back()->show(shown_);
    }
  }

  // What each screen shows against a plain redraw of the picture shown.
  void check(const std::string& what) {
    for (const auto& screen : screens_) {
      const SDL_Surface* mine = screen->output().surface();
      Output plain(mine->w, mine->h);
      render::plain_redraw(plain.renderer(), shown_);
      SDL_RenderFlush(plain.renderer());
      // Blocks of about eight stage units.
      const int block = std::max(4, mine->h / 75);
      const render::testing::PixelMatch m = render::testing::match(mine, plain.surface(), block);
      if (m.worst <= kTolerance) continue;
      std::string name = what + "-" + std::to_string(mine->w);
      std::replace_if(
          name.begin(), name.end(), [](char c) { return c == ' ' || c == ',' || c == '"' || c == '/'; }, '-');
      const auto dir = std::filesystem::path(::testing::TempDir());
      render::testing::save(mine, (dir / (name + "-window.png")).string());
      render::testing::save(plain.surface(), (dir / (name + "-plain.png")).string());
      ADD_FAILURE() << what << " at " << mine->w << "x" << mine->h << ": " << m.describe() << " (both in "
                    << (dir / (name + "-*.png")).string() << ")";
    }
  }

 private:
  registry::ScratchFolder home_;
  std::ostream nowhere_{nullptr};
  std::unique_ptr<HeadlessSession> session_;
  movie::Scene shown_;
  std::vector<std::unique_ptr<WindowScreen>> screens_;
};

std::string point(const board::Point& p) {
  return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

const std::string kStoredAnna = "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\n";
const std::string kToMenu = kStoredAnna + "frames 184\n";
const std::string kChangePlayer = "press \"ЕСЛИ ЭТО НЕ ВЫ, КЛИКНИТЕ ЗДЕСЬ\"\nframes 2\n";

// The stage point just outside line `line` of a lesson's practice board of n by n cells, on
// side 'L' or 'R'.
std::string practice_point(int n, char side, int line) {
  const double scale = 0.7, ox = 585 - 60.0 * (n - 1) / 2 * scale, oy = 300 - 60.0 * (n - 1) / 2 * scale;
  const double bx = side == 'L' ? -66 : 60.0 * (n - 1) + 66;
  return std::to_string(static_cast<int>(ox + bx * scale)) + " " +
         std::to_string(static_cast<int>(oy + 60.0 * line * scale));
}

// A shot in a lesson: aimed, the button pressed and let go, and the push under way.
std::string lesson_shot(int n, char side, int line) {
  const std::string at = practice_point(n, side, line);
  return "mouse " + at + "\nframes 20\nclick " + at + "\nframes 2\n";
}

// The board games' stage point 2.5 cells outside a line of the adventure's board.
std::string board_point(char side, int line) {
  const int along = 60 * line;
  switch (side) {
    case 'L': return "100 " + std::to_string(140 + along);
    case 'R': return "700 " + std::to_string(140 + along);
    case 'T': return std::to_string(250 + along) + " 0";
    default: return std::to_string(250 + along) + " 570";
  }
}

TEST(ScreenPixels, FirstStartAndTheMenus) {
  Playing game;
  game.play("frames 184\n");
  game.watch();
  game.check("new player screen");
  game.play("type \"Anna\"\nframes 3\nmouse 400 337\nframes 2\n");
  game.check("new player screen, a name typed, the pointer on a button");
  game.play("press \"ОК\"\nframes 2\n");
  game.check("main menu");
  for (const char* screen : {"Настройки", "Рекорды", "Играть"}) {
    game.play(std::string("press \"") + screen + "\"\nframes 2\n");
    game.check(std::string("the menu's \"") + screen + "\"");
    game.play("key escape\nframes 2\n");
  }
  game.play("mouse 400 329\nframes 3\nmouse 20 20\nframes 3\n");
  game.check("main menu after a hover");
}

TEST(ScreenPixels, PlayerListsOfOneThreeAndElevenNames) {
  for (const int n : {1, 3, 11}) {
    Playing game;
    std::string setup;
    for (int i = 1; i <= n; ++i) setup += "send getPlayers \"\"\nsend newPlayer \"Player" + std::to_string(i) + "\"\n";
    game.play(setup + "send setLastPlayer \"Player1\"\nframes 184\n");
    game.watch();
    game.play(kChangePlayer);
    game.check("player list of " + std::to_string(n));
    game.play("click 300 250\nframes 2\n");
    game.check("player list of " + std::to_string(n) + ", a name picked");
  }
}

TEST(ScreenPixels, TheLogicGame) {
  using logic::testing::aim_point;
  Playing game;
  game.play(kToMenu);
  game.watch();
  game.play("press \"Играть\"\nframes 1\npress \"Логика\"\nframes 2\npress \"Новая игра\"\nframes 62\n");
  game.check("logic lesson, its demonstration's shot");
  game.play("frames 30\n" + lesson_shot(4, 'R', 1));
  game.check("logic lesson, the player's shot");
  game.play("press \"Пропустить урок\"\nframes 2\nmouse " + point(aim_point(board::Side::top, 3)) + "\nframes 15\n");
  game.check("logic level 1, a line aimed at");
  game.play("click " + point(aim_point(board::Side::top, 3)) + "\nframes 2\n");
  game.check("logic level 1, mid-push");
  game.play("frames 10\npress \"Меню\"\nframes 2\n");
  game.check("logic pause menu");
  game.play("key escape\nframes 2\n");
  std::string solve;
  for (int round = 0; round < 7; ++round)
    for (int c = 3; c <= 6; ++c)
      solve += "mouse " + point(aim_point(board::Side::top, c)) + "\nframes 15\nclick " +
               point(aim_point(board::Side::top, c)) + "\nframes 6\n";
  game.play(solve + "frames 1\n");
  game.check("logic level 1 solved");
}

// The adventure's first level from its start map: the first lesson, the start panel, the board
// aimed at, a shot and its push, a group that clears with a bomb in it.
TEST(ScreenPixels, TheAdventureBoard) {
  Playing game;
  game.play(kToMenu);
  game.watch();
  game.play("press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\npress \"Новая игра\"\nframes 3\n");
  game.check("start map");
  game.play("press \"Играть\"\nframes 62\n");
  game.check("first lesson, its demonstration's shot");
  game.play("frames 30\n" + lesson_shot(3, 'R', 1));
  game.check("first lesson, the player's shot");
  game.play("frames 40\npress \"Пропустить урок\"\nframes 12\n");
  game.check("start panel");
  game.play("press \"ОК\"\nframes 60\nmouse " + board_point('L', 4) + "\nframes 12\n");
  game.check("board, a line aimed at");
  game.play("click " + board_point('L', 4) + "\nframes 1\n");
  game.check("board, mid-push");
  game.play("frames 40\n");
  // Column 0 holds a bomb of colour 2 over a gap and a bug of colour 2 under it: the shot from the
  // left into row 2 makes the group, and the bomb goes off.
  game.play(
      "board \"1 2 3 4 5 6 / 22 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 8 gun=2 next=3\"\n"
      "mouse " +
      board_point('L', 2) + "\nframes 12\nclick " + board_point('L', 2) + "\nframes 16\n");
  game.check("board, a group clearing");
  game.play("frames 6\n");
  game.check("board, mid-blast");
  game.play("frames 60\n");
  game.check("board, the cascade played out");
}

// The adventure's first level, past its lesson and start panel.
const std::string kToBoard =
    kToMenu +
    "press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\npress \"Новая игра\"\nframes 3\n"
    "press \"Играть\"\nframes 3\npress \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 60\n";

// The pause menu over the adventure's board, every page of it.
TEST(ScreenPixels, ThePauseMenu) {
  Playing game;
  game.play(kToBoard);
  game.watch();
  game.play("press \"Меню\"\nframes 2\n");
  game.check("pause menu");
  game.play("press \"Настройки\"\nframes 2\n");
  game.check("pause menu, settings");
  game.play("key escape\nframes 2\npress \"Помощь\"\nframes 2\n");
  for (int page = 1; page <= 5; ++page) {
    game.check("pause menu, help page " + std::to_string(page));
    if (page < 5) game.play("press \"▶\"\nframes 2\n");
  }
}

// The lessons the pause menu's last help page replays over the game.
TEST(ScreenPixels, TheLessonsOfThePauseMenu) {
  Playing game;
  game.play(kToBoard +
            "press \"Меню\"\nframes 2\npress \"Помощь\"\nframes 2\n"
            "press \"▶\"\nframes 1\npress \"▶\"\nframes 1\npress \"▶\"\nframes 1\npress \"▶\"\nframes 1\n");
  game.watch();
  const struct {
    const char* name;
    int n;
    char side;
  } lessons[] = {{"Основы игры", 3, 'R'},
                 {"Сильный жук", 4, 'R'},
                 {"Радужный жук", 4, 'R'},
                 {"Универсальный жук", 4, 'L'},
                 {"Разрушающий жук", 4, 'R'}};
  for (const auto& l : lessons) {
    game.play(std::string("press \"") + l.name + "\"\nframes 62\n");
    game.check(std::string("lesson \"") + l.name + "\", its demonstration");
    game.play("frames 30\n" + lesson_shot(l.n, l.side, 1));
    game.check(std::string("lesson \"") + l.name + "\", the player's shot");
    game.play("frames 30\npress \"Пропустить урок\"\nframes 3\n");  // back on the page of lessons
  }
}

// The adventure's ends: a level won and its fly-off, the map of the next stage with its lesson,
// the game lost, and the victory.
TEST(ScreenPixels, TheAdventuresEnds) {
  const std::string group =
      "board \"1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 8 "
      "gun=2 next=3\"\nmouse 100 260\nframes 12\nclick 100 260\n";
  {
    Playing game;
    game.play(kToBoard);
    game.watch();
    game.play("level \"4 191.5\"\nframes 1\n" + group + "frames 40\n");
    game.check("level won, the fly-off");
    game.play("frames 80\n");
    game.check("the next stage's map and its lesson");
    game.play("press \"Пропустить урок\"\nframes 3\n");
    game.check("the map");
  }
  {
    Playing game;
    game.play(kToBoard);
    game.watch();
    game.play("level \"1 0.2\"\nframes 60\n");
    game.check("game over");
  }
  {
    Playing game;
    game.play(kToBoard);
    game.watch();
    game.play("level \"64 191.9\"\nframes 1\n" + group + "frames 80\n");
    game.check("victory");
  }
}

TEST(ScreenPixels, TheEndlessGame) {
  Playing game;
  game.play(kToMenu);
  game.watch();
  game.play("press \"Играть\"\nframes 1\npress \"Бесконечная игра\"\nframes 62\n");
  game.check("endless game's lesson");
  game.play("press \"Пропустить урок\"\nframes 14\n");
  game.check("endless game's start panel");
  game.play("press \"ОК\"\nframes 30\nmouse " + board_point('B', 3) + "\nframes 12\nclick " + board_point('B', 3) +
            "\nframes 2\n");
  game.check("endless game, mid-push");
  game.play("frames 40\npress \"Меню\"\nframes 2\n");
  game.check("endless game's pause menu");
}

}  // namespace
}  // namespace quelt::host
