#include "logic/logic_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/fallers.h"
#include "board/glide.h"
#include "board/gun_ring.h"
#include "board/gun_sprite.h"
#include "board/hands.h"
#include "board/line_outline.h"
#include "logic/board.h"
#include "logic/board_view.h"
#include "logic/layout.h"
#include "logic/logic_menu.h"
#include "logic/solution.h"
#include "platform/movie/placeholders.h"
#include "platform/movie/tween.h"
#include "shell/play/lesson_player.h"
#include "shell/play/pause_flags.h"
#include "shell/play/pause_menu.h"
#include "shell/play/redraw_frame.h"
#include "shell/play/result_panel.h"

namespace quelt::logic {

namespace {
namespace L = layout;

using movie::Key;

// The button that shows the target picture, and the key that does the same.
constexpr const char* kPeekLabel = movie::N_("Подложка (Enter)");
// Space turns the queue and Enter shows the target picture, so the keys shoot with Z.
constexpr Key kShootKey = Key::z;

// What the invisible button over the column of next bugs does, shown while the pointer is on it.
void rotate_hint(movie::MovieRuntime& rt) {
  auto& scene = rt.scene();
  movie::Shape frame;
  frame.box = L::kRotateArea;
  frame.stroke = {255, 230, 150, 200};
  frame.stroke_width = 2;
  frame.radius = 10;
  scene.add(frame);
  movie::Shape tag;
  tag.box = L::kRotateHint;
  tag.fill = {20, 14, 8, 215};
  tag.radius = 8;
  scene.add(tag);
  movie::Text t = movie::text(rt.tr("Повернуть очередь: щелчок или пробел"), L::kRotateHint, 15, movie::Align::center);
  t.box.y += 4;
  t.wrap = true;
  scene.add(t);
}

class LogicGame final : public shell::GameClip {
 public:
  explicit LogicGame(shell::Shell& shell) {
    auto& rt = shell.rt();
    // A stored level may arrive as text; anything unusable starts at the first level.
    const double stored = rt.get("last_lev").number();
    level_ = stored == stored ? static_cast<int>(std::clamp(stored, 1.0, static_cast<double>(kLevels))) : 1;
    score_ = 0;
    if (!rt.get("skiptutorial").truthy() && !already_tutored_) {
      already_tutored_ = true;
      lessons_.start("logic_tutor", shell, [this, &shell] { level1(shell); });
    } else {
      level1(shell);
    }
  }

  void tick(shell::Shell& shell) override;

 private:
  enum class Phase { tutorial, play, result, complete };

  void level1(shell::Shell& shell);
  void next_level(shell::Shell& shell);
  void pausegame() { gamepaused_ = true; }
  void resumegame() {
    gamepaused_ = false;
    menu_shown_ = false;
    mouse_downed_ = false;
    zpressed_ = false;
  }
  void open_menu(shell::Shell& shell, bool by_button);
  void close_menu();
  void save_and_exit(shell::Shell& shell);
  void game_complete(shell::Shell& shell);
  bool mouse_on() const { return phase_ == Phase::play && !gamepaused_ && !glide_.active && !level_complete_; }

  void handle_flags(shell::Shell& shell);
  void controls(shell::Shell& shell);
  void play_input(shell::Shell& shell);
  void shoot(shell::Shell& shell);
  void undo_pressed(shell::Shell& shell);
  void rotate_queue() { board_.rotate(); }
  void after_glide(shell::Shell& shell);

  void draw(shell::Shell& shell);
  void draw_hud(shell::Shell& shell);
  void result_panel(shell::Shell& shell);
  void complete_screen(shell::Shell& shell);
  long look(long frame) const;
  int gun_color() const { return board_.colors()[static_cast<size_t>(board_.nextbugs().front())]; }

  Phase phase_ = Phase::tutorial;
  LogicBoard board_;
  board::Gun gun_{kSize, 5, L::kCell};
  board::Hands hands_{kSize, L::kCell, kShootKey};
  play::LessonPlayer lessons_;
  play::PauseMenu menu_{logic_pause_menu()};
  movie::Tweens tweens_;
  movie::PictureMemo memo_;
  board::Glide glide_;
  std::vector<board::Faller> fallers_;

  int level_ = 1;
  int level_display_ = 1;  // level_ of the "УРОВЕНЬ:" display
  int score_ = 0;
  int cur_lev_score_ = 0;
  bool already_tutored_ = false;
  bool mouse_downed_ = false;
  bool zpressed_ = false;
  bool gamepaused_ = false;
  bool menu_shown_ = false;
  bool level_complete_ = false;
  bool result_due_ = false;  // the level was solved on the last frame
  bool rotate_pressed_ = false;
  bool redrawing_ = false;
  int appear_ = 0;  // frames since the gun bug appeared
  int charge_ = 0;  // frames the button has been held with the gun ready
  int peek_ = 0;    // frames left of showing the target picture whole
};

void LogicGame::level1(shell::Shell& shell) {
  auto& rt = shell.rt();
  shell.snd("level_start");
  shell.music("Music_" + std::to_string(1 + level_ % 3) + ".mo3");
  board_.start(level_, [&rt] { return rt.random(4); });
  tweens_ = movie::Tweens{};  // a shot still gliding from a restarted level lands nowhere
  glide_ = {};
  level_display_ = level_;
  level_complete_ = board_.check_matrix();
  phase_ = Phase::play;
  gamepaused_ = menu_shown_ = false;
  appear_ = 0;
}

void LogicGame::next_level(shell::Shell& shell) {
  level_ = std::min(level_ + 1, kLevels);
  already_tutored_ = true;
  zpressed_ = false;
  mouse_downed_ = false;
  level1(shell);
}

void LogicGame::open_menu(shell::Shell& shell, bool by_button) {
  if (by_button) zpressed_ = true;
  pausegame();
  menu_shown_ = true;
  menu_.open(shell);
  shell.snd("show_menu");
}

void LogicGame::save_and_exit(shell::Shell& shell) {
  auto& rt = shell.rt();
  shell.hand_in_score(score_, "logic");
  rt.fscommand("setLevel", std::to_string(level_));
  rt.fscommand("setGameScore", std::to_string(score_));
  shell.goto_frame("main");
}

void LogicGame::game_complete(shell::Shell& shell) {
  shell.hand_in_score(score_, "logic");
  phase_ = Phase::complete;
}

void LogicGame::tick(shell::Shell& shell) {
  auto& rt = shell.rt();
  if (result_due_) {  // the frame after the one that solved the level
    result_due_ = false;
    pausegame();
    cur_lev_score_ = 1000 * level_ - board_.moves();
    score_ += cur_lev_score_;
    phase_ = Phase::result;
  }
  tweens_.step();
  board::step_fallers(fallers_);
  ++appear_;

  // A lesson covers the whole stage: the game draws nothing beneath it.
  if (lessons_.active()) {
    lessons_.tick(shell);
    return;
  }
  const movie::Input& in = rt.input();
  if (phase_ != Phase::tutorial && (in.key(Key::space) || in.pressed.has(Key::pad_x))) rotate_queue();
  if (peek_ > 0) --peek_;
  if (phase_ == Phase::play && !gamepaused_ && (in.key(Key::enter) || in.pressed.has(Key::pad_y)))
    peek_ = L::kPeekFrames;

  // The frame shows the game as the player's actions have left it.
  play::act_then_redraw(
      shell.ui(), rt, memo_,
      [&] {
        handle_flags(shell);
        controls(shell);
        return true;
      },
      [&] { return look(rt.frame()); },
      [&] {
        if (lessons_.active()) {  // just started from the help page: it shows at once
          lessons_.tick(shell);
          return;
        }
        draw(shell);
        redrawing_ = true;
        controls(shell);
        redrawing_ = false;
      });
}

// The widgets of the frame: the pause menu, or the buttons of the board, the result panel or the
// game-complete screen. While redrawing they are only drawn.
void LogicGame::controls(shell::Shell& shell) {
  if (lessons_.active()) return;
  if (menu_shown_) {
    const play::PauseMenu::Choice choice = menu_.tick(shell);
    switch (choice.kind) {
      case play::PauseMenu::Choice::Kind::none: break;
      case play::PauseMenu::Choice::Kind::resume: close_menu(); break;
      case play::PauseMenu::Choice::Kind::action:
        if (static_cast<MenuAction>(choice.action) == MenuAction::save_and_exit) {
          save_and_exit(shell);
        } else {
          zpressed_ = false;
          level_ -= 1;
          next_level(shell);
        }
        break;
      case play::PauseMenu::Choice::Kind::lesson: lessons_.start(choice.lesson, shell); break;
    }
    return;
  }
  switch (phase_) {
    case Phase::tutorial: break;
    case Phase::play: play_input(shell); break;
    case Phase::result: result_panel(shell); break;
    case Phase::complete: complete_screen(shell); break;
  }
}

// Escape and focus loss: they open the menu, and the menu acts on them and clears both, each
// frame it shows.
void LogicGame::handle_flags(shell::Shell& shell) {
  if (phase_ == Phase::complete || phase_ == Phase::tutorial) return;
  play::PauseFlags flags(shell.rt());
  if (!menu_shown_) {
    if (flags.any()) {
      open_menu(shell, false);
      flags.reset_both();
    }
    return;
  }
  if ((flags.escape() || flags.start() || flags.back()) && menu_.escape().kind == play::PauseMenu::Choice::Kind::resume)
    close_menu();
  flags.reset_both();
}

void LogicGame::close_menu() {
  if (phase_ == Phase::play) {
    resumegame();
  } else {  // the result panel stays up
    menu_shown_ = false;
    zpressed_ = false;
  }
}

void LogicGame::play_input(shell::Shell& shell) {
  auto& rt = shell.rt();
  auto& ui = shell.ui();
  const movie::Input& in = rt.input();

  // The keys have their own for each: Escape, Backspace and Enter; the board shows no focus.
  ui.set_focus_off(true);
  const bool menu = ui.button(rt.tr("Меню"), L::kMenuButton, !gamepaused_);
  const bool undo = ui.button(rt.tr("Отменить ход"), L::kUndoButton, !gamepaused_);
  const bool peek = ui.button(rt.tr(kPeekLabel), L::kPeekButton, !gamepaused_);
  ui.set_focus_off(false);
  if (menu) {
    open_menu(shell, true);
    return;
  }
  if (undo || (!redrawing_ && in.pressed.any_of({Key::backspace, Key::pad_b}))) undo_pressed(shell);
  if (peek) peek_ = L::kPeekFrames;

  if (redrawing_) return;
  hands_.frame(rt, ui.pointer_moved(), {in.mouse_x - L::kBoardX, in.mouse_y - L::kBoardY}, gun_.target,
               !gamepaused_ && !zpressed_);
  const double bx = hands_.point().x, by = hands_.point().y;
  // The rotation button lies invisible over the column of next bugs.
  const bool over_rotate = L::kRotateArea.contains(in.mouse_x, in.mouse_y);
  if (in.left_pressed) rotate_pressed_ = over_rotate;
  if (in.left_released) {
    if (rotate_pressed_ && over_rotate) rotate_queue();
    rotate_pressed_ = false;
  }

  if (gamepaused_) return;
  if (!zpressed_) gun_.frame(bx, by, mouse_downed_);
  if (hands_.released()) {
    // Where the button went down does not matter: a quick second click whose press fell into
    // the last shot's glide still shoots once the gun is free.
    mouse_downed_ = false;
    charge_ = 0;
    if (mouse_on() && gun_.ready_to_shoot && bx > L::kLeftPanelEdge && by < L::kBottomBarEdge && !zpressed_)
      shoot(shell);
  }
  if (hands_.pressed() && mouse_on()) mouse_downed_ = true;
  if (mouse_downed_ && gun_.ready_to_shoot && by < L::kBottomBarEdge) ++charge_;
  else charge_ = 0;
}

void LogicGame::shoot(shell::Shell& shell) {
  auto& rt = shell.rt();
  const board::Aim aim = gun_.target;
  // The far end's bug leaves the board; it falls from where it stood.
  const board::Cell far = board::cell_of(aim, kSize - 1, kSize);
  board::Faller f;
  f.code = board_.ball(far.col, far.row);
  f.x = L::stage_x(L::kCell * far.col);
  f.y = L::stage_y(L::kCell * far.row);
  f.rotation = 90.0 * board_.look(far.col, far.row);
  const double push = 4;
  f.vx = aim.side == Side::left ? push : aim.side == Side::right ? -push : 0;
  f.vy = aim.side == Side::top ? push : aim.side == Side::bottom ? -push * 3 : -6;
  f.spin = rt.random(2) ? 9 : -9;
  fallers_.push_back(f);

  board_.shoot(aim.side, aim.line, rt.random(4));
  shell.snd("bugs_hit_" + std::to_string(1 + rt.random(3)));
  appear_ = 0;
  glide_ = {true, aim, 0};
  tweens_.start(
      0, 1, board::kGlideFrames, [this](double v) { glide_.progress = v; }, [this, &shell] { after_glide(shell); });
}

void LogicGame::after_glide(shell::Shell& shell) {
  glide_ = {};
  if (!board_.check_matrix()) return;
  level_complete_ = true;
  board_.clear_undo();
  shell.snd("level_complete");
  result_due_ = true;
}

void LogicGame::undo_pressed(shell::Shell& shell) {
  if (!mouse_on()) return;
  board_.undo(shell.rt().random(4));
  appear_ = 0;  // with nothing to undo, only the gun bug appears again
}

// What moves by itself: a shot gliding, bugs falling, the gun bug appearing or throbbing while the
// button is held, a solved level's panel due; else only the gun turning towards the pointer and
// the target picture's moment running out.
long LogicGame::look(long frame) const {
  const bool moving = !tweens_.empty() || !fallers_.empty() || appear_ <= 5 || charge_ > 0 || result_due_;
  return moving ? frame : -2 - 2 * gun_.pos - (peek_ > 0 ? 1 : 0);
}

void LogicGame::draw(shell::Shell& shell) {
  auto& scene = shell.rt().scene();
  scene.add(movie::sprite("background", 12, {0, 0, 800, 600}, level_ % 2 == 0 ? 1 : 0));
  if (phase_ == Phase::tutorial) return;

  draw_board(scene, board_, glide_, peek_ > 0);
  const movie::Input& in = shell.rt().input();
  if (!gamepaused_ && !menu_shown_) {
    const board::Aim pointed = board::aim_at(hands_.point().x, hands_.point().y, L::kCell, kSize);
    board::draw_outline(scene, L::kPlace, kSize, pointed, gun_color());
  }
  double scale = std::min(1.0, appear_ / 5.0);
  if (charge_ > 0) scale *= 1.0 + 0.12 * ((charge_ / 2) % 4) / 3.0;  // throbs while held
  board::draw_gun(scene, L::kPlace, gun_, L::kGunDistance, gun_color(), scale);
  draw_queue(scene, board_);
  board::draw_fallers(scene, fallers_, L::kCell);
  if (!gamepaused_ && !menu_shown_ && phase_ == Phase::play && L::kRotateArea.contains(in.mouse_x, in.mouse_y))
    rotate_hint(shell.rt());
  draw_hud(shell);
}

void LogicGame::draw_hud(shell::Shell& shell) {
  auto& rt = shell.rt();
  auto& scene = rt.scene();
  scene.add(movie::text(movie::fill(rt.tr("УРОВЕНЬ: %d"), level_display_), {L::kBarMargin, 14, 240, 30}, 22,
                        movie::Align::left, true));
  scene.add(movie::text(movie::fill(rt.tr("ХОДЫ: %d"), board_.moves()), {L::kBarMargin, 42, 240, 24}, 18));
  scene.add(movie::text(movie::fill(rt.tr("ОЧКИ: %d"), score_), {580, 14, 800 - 580 - L::kBarMargin, 30}, 22,
                        movie::Align::right, true));
  // The keys, while they are in use: the shoot key above all, which no button shows. The pause
  // menu, which half covers them, has its own pages of them.
  if (shell.ui().keys_in_use() && phase_ == Phase::play && !gamepaused_) {
    const movie::Rect& at = L::kKeysHint;
    scene.add(
        movie::text(rt.tr("стрелки — прицел, Z — выстрел"), {at.x, at.y, at.w, 22}, 15, movie::Align::center, true));
    scene.add(movie::text(rt.tr("пробел — очередь, Backspace — отмена"), {at.x, at.y + 22, at.w, 20}, 13,
                          movie::Align::center));
  }
  if (phase_ != Phase::play || gamepaused_) {
    shell.ui().button(rt.tr("Меню"), L::kMenuButton, false);
    shell.ui().button(rt.tr("Отменить ход"), L::kUndoButton, false);
    shell.ui().button(rt.tr(kPeekLabel), L::kPeekButton, false);
  }
}

// Beside the board, over the column of next bugs, so the player sees the picture they made.
void LogicGame::result_panel(shell::Shell& shell) {
  const double x = L::kResultPanel.x + 12, w = L::kResultPanel.w - 24, y = L::kResultPanel.y;
  auto& rt = shell.rt();
  const std::vector<play::PanelLine> lines{
      {rt.tr("Очки на текущем уровне:"), {x, y + 62, w, 28}, 18},
      {std::to_string(cur_lev_score_), {x, y + 88, w, 34}, 28, true},
      {rt.tr("всего Очков:"), {x, y + 130, w, 28}, 18},
      {std::to_string(score_), {x, y + 156, w, 34}, 28, true},
      {movie::fill(rt.tr("ваши ходы: %d"), board_.moves()), {x, y + 204, w, 24}, 16},
      {movie::fill(rt.tr("лучшее решение: %d"), par(level_)), {x, y + 228, w, 24}, 16}};
  const movie::Rect ok{L::kResultPanel.cx() - 75, y + 272, 150, 44};
  if (play::result_panel(shell, L::kResultPanel, movie::fill(rt.tr("Уровень %s"), level_), lines, ok)) {
    if (level_ == kLevels) game_complete(shell);
    else next_level(shell);
  }
}

void LogicGame::complete_screen(shell::Shell& shell) {
  auto& rt = shell.rt();
  const std::vector<play::PanelLine> lines{{rt.tr("Все головоломки решены."), {190, 206, 420, 30}, 20},
                                           {rt.tr("всего Очков:"), {190, 256, 420, 30}, 20},
                                           {std::to_string(score_), {190, 286, 420, 36}, 30, true}};
  if (play::result_panel(shell, {170, 140, 460, 320}, rt.tr("Поздравляем!"), lines, {325, 385, 150, 44}))
    shell.goto_frame("main");
}

}  // namespace

std::unique_ptr<shell::GameClip> make_logic_game(shell::Shell& shell) { return std::make_unique<LogicGame>(shell); }

}  // namespace quelt::logic
