#include "game/play_clip.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/event_cues.h"
#include "game/lesson_rules.h"
#include "game/view/board_view.h"
#include "game/view/stage_layout.h"
#include "shell/look.h"
#include "shell/play/pause_flags.h"
#include "shell/play/redraw_frame.h"

namespace quelt::game {

namespace {

namespace L = layout;

constexpr int kBlinkFrames = 6;
constexpr int kRefusalFrames = 12;
constexpr int kLookUpFrames = 6;

}  // namespace

PlayClip::PlayClip(shell::Shell& shell, Mode mode) : random_(shell), play_(random_), mode_(mode), menu_(mode) {}

std::pair<double, double> PlayClip::pointer(shell::Shell& shell) const {
  const movie::Input& in = shell.rt().input();
  return {in.mouse_x - L::kBoardX, in.mouse_y - L::kBoardY};
}

void PlayClip::tick(shell::Shell& shell) {
  auto& rt = shell.rt();
  const bool widgets = still_.widgets_act(rt);
  played_.clear();
  swap_ = hint_ = false;
  banners_.step();
  blink_ = std::max(0, blink_ - 1);
  refusal_ = std::max(0, refusal_ - 1);
  look_up_ = std::max(0, look_up_ - 1);
  arrival_ = std::min(arrival_ + 1, 99);  // only its first frames matter
  effects_.step();
  fixtures(shell);
  paused_before_ = menu_shown_ || start_panel_ == StartPanel::shown;
  const auto redraw = [&] {
    draw(shell);
    controls(shell);
  };
  if (lessons_.active()) {
    // Under a lesson the game stands still, and the lesson plays over its picture.
    play::as_redraw(shell.ui(), redraw)();
    lessons_.tick(shell);
    play::keep_if_unchanged(rt);
    return;
  }
  // The frame shows the game as the actions and the model's frame have left it.
  play::act_then_redraw(
      shell.ui(), rt, still_,
      [&] {
        flags(shell);
        if (widgets) controls(shell);
        else shell.ui().skip_frame();
        advance(shell);
      },
      [&] { return changed(); }, redraw);
}

bool PlayClip::changed() {
  // Each compared every frame, so that each remembers the last frame's.
  const bool level = last_level_.changed(play_.state());
  const bool clip = last_state_.changed(*this);
  const bool game = game_changed();
  return level || clip || game;
}

void PlayClip::begin_level(const LevelParams& p, bool start_panel) {
  play_.start_level(p);
  view_ = View::board;
  start_panel_ = start_panel ? StartPanel::pending : StartPanel::none;
  banners_.clear();
  effects_.clear();
  report_ = {};
  score_at_start_ = play_.score();
}

void PlayClip::run_lesson(shell::Shell& shell, std::string_view name, std::function<void()> then) {
  lessons_.start(name, shell, std::move(then), lesson_rules());
}

void PlayClip::cue(shell::Shell& shell, std::string_view name, bool stop) {
  if (!played_.emplace(std::string(name), stop).second) return;
  if (stop) shell.sndstop(std::string(name));
  else shell.snd(std::string(name));
}

// The fixture directives of quelt-headless: a level to jump to, a board to play on.
void PlayClip::fixtures(shell::Shell& shell) {
  auto& rt = shell.rt();
  if (const movie::Value& v = rt.get(kFixtureLevel); v.is_defined()) {
    const auto f = parse_level(v.text());
    rt.set(kFixtureLevel, movie::Value());
    if (f) fixture_level(shell, *f);
  }
  if (const movie::Value& v = rt.get(kFixtureBoard); v.is_defined()) {
    const auto layout = parse_board(v.text());
    rt.set(kFixtureBoard, movie::Value());
    if (layout && view_ == View::board) {
      play_.set_layout(*layout);
      start_panel_ = StartPanel::none;
    }
  }
}

// Escape and focus loss open the menu; while it shows, Escape resumes from its main page or goes
// back to it. Both flags are read once and cleared whatever they did.
void PlayClip::flags(shell::Shell& shell) {
  play::PauseFlags f(shell.rt());
  if (menu_shown_ && f.back() && menu_.escape() == PauseMenu::Action::resume) menu_shown_ = false;
  if (!f.any()) return;
  if (menu_shown_) {
    if ((f.escape() || f.start()) && menu_.escape() == PauseMenu::Action::resume) menu_shown_ = false;
  } else if (pausable()) {
    open_menu(shell);
  }
  f.reset_both();
}

void PlayClip::open_menu(shell::Shell& shell) {
  menu_shown_ = true;
  menu_.open(shell);
  cue(shell, "show_menu");
}

// The widgets of the frame, from the back: the display, the game's own screen, the start panel
// and the menu. While redrawing they are only drawn.
void PlayClip::controls(shell::Shell& shell) {
  if (view_ == View::board) {
    HudValues v;
    v.level = level_label();
    v.score = play_.score();
    v.time = play_.time();
    v.bar_colour = bar_colour();
    // Below the alert's level the adventure's bar turns red and pulses with the alert.
    v.alarm = mode_ == Mode::adventure && play_.time() <= kAlertLevel && play_.phase() != Phase::lost;
    v.blink = blink_ > 0;
    v.next = play_.next_ball();
    v.next_shows = play_.next_shows();
    v.next_fly_frame = play_.next_fly_frame();
    v.enabled = !menu_shown_ && start_panel_ != StartPanel::shown && !lessons_.active() && pausable();
    const HudPresses p = draw_hud(shell, v);
    banners_.draw(shell.rt());
    if (play_.phase() == Phase::fly_off) level_won_banner(shell.rt(), play_.phase_frame());
    swap_ = p.swap;
    hint_ = p.hint;
    if (p.menu && pausable()) open_menu(shell);
    if (start_panel_ == StartPanel::shown) start_panel(shell);
  }
  own_screen(shell);
  if (menu_shown_) menu(shell);
}

void PlayClip::start_panel(shell::Shell& shell) {
  auto& scene = shell.rt().scene();
  auto& rt = shell.rt();
  shell::look::panel(scene, {220, 190, 360, 220}, rt.tr("Совет"));
  movie::Text t = movie::text(rt.tr("Правая кнопка мыши меняет местами жука в пушке и следующего жука."),
                              {240, 248, 320, 60}, 18, movie::Align::center);
  t.wrap = true;
  t.color = shell::look::kText;
  scene.add(t);
  if (shell.ui().button(rt.tr("ОК"), {330, 336, 140, 44}, !menu_shown_)) start_panel_ = StartPanel::none;
}

void PlayClip::menu(shell::Shell& shell) {
  PauseInfo info;
  info.level = level_label();
  info.score = play_.score();
  info.seconds = seconds_left();
  switch (menu_.tick(shell, info)) {
    case PauseMenu::Action::none: break;
    case PauseMenu::Action::resume: menu_shown_ = false; break;
    case PauseMenu::Action::save: save(shell); break;
    case PauseMenu::Action::lesson: run_lesson(shell, menu_.lesson(), {}); break;
  }
}

// The model's frame with the player's hands as this frame has them.
void PlayClip::advance(shell::Shell& shell) {
  auto& rt = shell.rt();
  const bool right = rt.get("RMouseUp").is_text("true");
  if (right) rt.set("RMouseUp", false);
  const movie::Input& in = rt.input();
  const bool paused = menu_shown_ || start_panel_ == StartPanel::shown;
  const auto [u, v] = pointer(shell);
  hands_.frame(rt, shell.ui().pointer_moved(), {u, v}, play_.target(), !paused && view_ == View::board);
  // A click begun on the menu or a panel is theirs, even when its button has just closed them:
  // its release never reaches the gun.
  if (hands_.pressed()) click_held_back_ = paused_before_;
  const bool released = hands_.released() && !std::exchange(click_held_back_, false);
  if (view_ != View::board) return;
  PlayInput pi;
  pi.u = hands_.point().x;
  pi.v = hands_.point().y;
  // The display's buttons, like the bottom strip, take the button without shooting.
  const double x = pi.u + L::kBoardX, y = pi.v + L::kBoardY;
  pi.bottom_strip = y >= L::kBottomStrip || L::over_controls(x, y);
  pi.pressed = hands_.pressed();
  pi.released = released;
  pi.held = hands_.held();
  pi.swap = swap_ || right || in.pressed.any_of({movie::Key::tab, movie::Key::pad_x});
  pi.hint = hint_ || in.pressed.any_of({movie::Key::h, movie::Key::pad_y});
  pi.paused = paused;
  play_.tick(pi);
  events(shell);
  // Held from the drop-in's last frame, so the model waits there and the cascade starts after OK.
  if (start_panel_ == StartPanel::pending && play_.phase() == Phase::drop_in && play_.phase_frame() >= kDropFrames - 1)
    start_panel_ = StartPanel::shown;
}

void PlayClip::spark(const Events& events) {
  if (play_.phase() == Phase::gun) cascade_ = 0;
  if (count<StepCleared>(events) > 0) ++cascade_;
  const double oy = board_y(play_);
  const auto burst = [&](Cell c, int colour) {
    effects_.burst(L::kBoardX + L::kCell * c.col, oy + L::kCell * c.row, colour, cascade_);
  };
  for (const Event& event : events) {
    if (const auto* e = std::get_if<BugCleared>(&event)) burst(e->cell, e->colour);
    if (const auto* e = std::get_if<SeedCleared>(&event)) burst(e->cell, e->colour);
    if (const auto* e = std::get_if<BombMade>(&event); e && !e->at_once) burst(e->cell, e->colour);
  }
  for (const Event& event : events)
    if (const auto* e = std::get_if<BombExploded>(&event))
      effects_.blast(L::kBoardX + L::kCell * e->cell.col, oy + L::kCell * e->cell.row);
  if (count<LevelComplete>(events) > 0) effects_.confetti(kFlyOffFrames);
}

// What the player hears and reads of one event, and the moments it starts in the pictures.
void PlayClip::show(shell::Shell& shell, const Event& event) {
  heard_.clear();
  cues_of(event, mode_, heard_);
  for (const Cue& c : heard_) cue(shell, c.name, c.stop);
  if (const std::optional<Banner> b = banner_of(event)) {
    // A combo bursts in gold round its ribbon, the more steps the more.
    if (const auto* combo = std::get_if<Combo>(&event)) {
      effects_.sparkle_round(banners_.next_box(), 4 + 3 * std::min(combo->steps, 4));
      report_.longest_combo = std::max(report_.longest_combo, combo->steps);
    }
    banners_.add(*b);
  }
  if (std::holds_alternative<BombExploded>(event)) ++report_.bombs;
  if (std::holds_alternative<ShotRefused>(event)) refusal_ = kRefusalFrames;
  if (std::holds_alternative<GunLoaded>(event)) arrival_ = 0;
  if (std::holds_alternative<GunReady>(event)) look_up_ = kLookUpFrames;
  if (std::holds_alternative<Scored>(event)) blink_ = kBlinkFrames;
}

void PlayClip::events(shell::Shell& shell) {
  const Events& events = play_.events();
  spark(events);
  for (const Event& e : events) show(shell, e);
  report_.points = play_.score() - score_at_start_;
  // The game's own moments come once the frame's sounds and banners are out.
  for (const Event& e : events) {
    if (std::holds_alternative<LevelComplete>(e)) {
      // The level's end says it all: what the next turn would have brought is gone with the board.
      banners_.clear();
      level_complete(shell);
    }
    if (std::holds_alternative<GameLost>(e)) game_lost(shell);
    if (std::holds_alternative<LevelOver>(e)) level_won(shell);
  }
}

void PlayClip::draw(shell::Shell& shell) {
  auto& scene = shell.rt().scene();
  if (view_ == View::empty) {
    scene.add(movie::sprite("background", picture(), {0, 0, 800, 600}));
    return;
  }
  if (view_ != View::board) return;
  BoardLook look;
  look.picture = picture();
  look.outline = !menu_shown_ && start_panel_ != StartPanel::shown && !lessons_.active() && pausable();
  look.refusal = refusal_;
  look.arrival = arrival_;
  look.look_up = look_up_;
  look.clock = &shell.rt();
  draw_level(scene, play_, picture_of(play_), look);
  effects_.draw(scene);
}

}  // namespace quelt::game
