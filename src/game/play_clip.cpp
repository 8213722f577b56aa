#include "game/play_clip.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <utility>

#include "game/board_view.h"
#include "game/lesson_rules.h"
#include "game/stage_layout.h"
#include "shell/look.h"
#include "shell/play/pause_flags.h"
#include "shell/play/redraw_frame.h"

namespace quelt::game {

namespace {

namespace L = layout;

constexpr int kBlinkFrames = 6;
constexpr int kRefusalFrames = 12;
constexpr int kLookUpFrames = 6;
constexpr double kAlertLevel = 19;
constexpr int kDropFrames = 10;

// The N of a combo banner, "N X КОМБО".
int combo_of(const std::string& text) {
  int n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

}  // namespace

PlayClip::PlayClip(shell::Shell& shell, Mode mode) : random_(shell), play_(random_), mode_(mode), menu_(mode) {}

std::pair<double, double> PlayClip::pointer(shell::Shell& shell) const {
  const movie::Input& in = shell.rt().input();
  return {in.mouse_x - L::kBoardX, in.mouse_y - L::kBoardY};
}

void PlayClip::tick(shell::Shell& shell) {
  played_.clear();
  banners_.step();
  blink_ = std::max(0, blink_ - 1);
  refusal_ = std::max(0, refusal_ - 1);
  look_up_ = std::max(0, look_up_ - 1);
  arrival_ = std::min(arrival_ + 1, 99);  // only its first frames matter
  fixtures(shell);
  paused_before_ = menu_shown_ || start_panel_ == StartPanel::shown;
  const bool lesson = lessons_.active();
  const auto redraw = [&] {
    draw(shell);
    controls(shell);
  };
  // Once the game is lost the model rests and only the panel's button acts: a frame on which
  // nothing changed keeps its picture without running anything, as the menus' frames do.
  if (!lesson && play_.phase() == Phase::lost &&
      play::keep_still_frame(shell.ui(), shell.rt(), memo_, look(shell.rt().frame()), redraw))
    return;
  // The frame shows the game as the actions and the model's frame have left it; under a lesson
  // the game stands still.
  play::act_then_redraw(
      shell.ui(), shell.rt(), memo_,
      [&] {
        if (lesson) return true;
        flags(shell);
        controls(shell);
        advance(shell);
        return true;
      },
      [&] { return look(shell.rt().frame()); }, redraw);
  if (lesson) lessons_.tick(shell);
}

// What moves by itself: a lesson, banners, the display's flashes, the gun's head shaking or popping
// up, a hint arrow bobbing, the pump's gauge, bugs fading, webs forming, blasts, a shot, the next
// bug flying, a cascade or a fly-off, the game's own screen. Else what the frame shows changes
// only with the input, the variables and the few values summed up here (the gun turning towards
// the pointer, the bar running down, the board dropping in).
long PlayClip::look(long frame) const {
  if (lessons_.active() || !banners_.empty() || blink_ > 0 || refusal_ > 0 || look_up_ > 0 || arrival_ < 6)
    return frame;
  const long own = own_look(frame);
  if (view_ != View::board) return own == 0 ? -1 : frame;
  const Phase ph = play_.phase();
  const bool turning =
      ph != Phase::gun && ph != Phase::drop_in && ph != Phase::idle && ph != Phase::won && ph != Phase::lost;
  // The alert flashes the bar while there is some of it to flash.
  const bool alert = mode_ == Mode::adventure && play_.time() <= kAlertLevel && play_.time() > 0;
  if (own != 0 || turning || alert || play_.hint() || play_.pump().active || play_.shot() || play_.gun_hidden() ||
      play_.next_fly_frame() > 0 || !play_.blasts().empty())
    return frame;
  for (const BugSprite& s : play_.sprites())
    if (s.fade > 0 || s.bug.web == Web::forming) return frame;
  const Aim aim = play_.target();
  size_t h = std::hash<double>{}(play_.time()) ^ std::hash<double>{}(play_.drop_y()) * 31;
  const std::initializer_list<long> values{long(ph),
                                           long(play_.gun_pos()),
                                           long(aim.side),
                                           long(aim.line),
                                           long(play_.ready_to_shoot()),
                                           long(play_.current()),
                                           long(play_.next_ball()),
                                           long(play_.next_shows()),
                                           long(play_.score()),
                                           long(menu_shown_),
                                           long(start_panel_)};
  for (const long v : values) h = h * 1000003 ^ std::hash<long>{}(v);
  return -2 - static_cast<long>(h >> 2);  // never a frame number
}

void PlayClip::begin_level(const LevelParams& p, bool start_panel) {
  play_.start_level(p);
  view_ = View::board;
  won_seen_ = false;
  start_panel_ = start_panel ? StartPanel::pending : StartPanel::none;
  banners_.clear();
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

void PlayClip::hand_in_score(shell::Shell& shell, const char* type) {
  auto& rt = shell.rt();
  rt.fscommand("saveScore", std::to_string(play_.score()));
  rt.set("showscore", true);
  rt.set("sv_score", play_.score());
  rt.set("sv_type", type);
  rt.set("sv_player", rt.get("last_player"));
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
  if (!f.any()) return;
  if (menu_shown_) {
    if (f.escape() && menu_.escape() == PauseMenu::Action::resume) menu_shown_ = false;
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
  swap_ = hint_ = false;
  if (view_ == View::board) {
    HudValues v;
    v.level = level_label();
    v.score = play_.score();
    v.time = play_.time();
    v.bar_colour = bar_colour();
    // Below the alert's level the adventure's bar flashes with the alert.
    const bool alert = mode_ == Mode::adventure && play_.time() <= kAlertLevel && shell.rt().frame() / 5 % 2 == 0;
    v.blink = blink_ > 0 || alert;
    v.next = play_.next_ball();
    v.next_shows = play_.next_shows();
    v.next_fly_frame = play_.next_fly_frame();
    v.enabled = !menu_shown_ && start_panel_ != StartPanel::shown && !lessons_.active() && pausable();
    const HudPresses p = draw_hud(shell, v);
    banners_.draw(shell.rt().scene());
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
  shell::look::panel(scene, {220, 190, 360, 220}, "Совет");
  movie::Text t = movie::text("Правая кнопка мыши меняет местами жука в пушке и следующего жука.", {240, 248, 320, 60},
                              18, movie::Align::center);
  t.wrap = true;
  t.color = shell::look::kText;
  scene.add(t);
  if (shell.ui().button("ОК", {330, 336, 140, 44}, !menu_shown_)) start_panel_ = StartPanel::none;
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
  // A click begun on the menu or a panel is theirs, even when its button has just closed them:
  // its release never reaches the gun.
  if (in.left_pressed) click_held_back_ = paused_before_;
  const bool released = in.left_released && !std::exchange(click_held_back_, false);
  if (view_ != View::board) return;
  PlayInput pi;
  std::tie(pi.u, pi.v) = pointer(shell);
  // The display's buttons, like the bottom strip, take the button without shooting.
  pi.bottom_strip = in.mouse_y >= L::kBottomStrip || L::over_controls(in.mouse_x, in.mouse_y);
  pi.pressed = in.left_pressed;
  pi.released = released;
  pi.held = in.left_down;
  pi.swap = swap_ || right;
  pi.hint = hint_;
  pi.paused = menu_shown_ || start_panel_ == StartPanel::shown;
  play_.tick(pi);
  events(shell);
  // Held from the drop-in's last frame, so the model waits there and the cascade starts after OK.
  if (start_panel_ == StartPanel::pending && play_.phase() == Phase::drop_in && play_.phase_frame() >= kDropFrames - 1)
    start_panel_ = StartPanel::shown;
}

void PlayClip::events(shell::Shell& shell) {
  const PlayEvents& e = play_.events();
  for (const Cue& c : e.cues) {
    if (!c.stop && c.name.starts_with("bomb_")) ++report_.bombs;
    cue(shell, c.name, c.stop);
  }
  for (const Banner& b : e.banners) {
    banners_.add(b);
    if (b.points) report_.longest_combo = std::max(report_.longest_combo, combo_of(b.text));
  }
  if (e.refused) refusal_ = kRefusalFrames;
  if (e.arrival) arrival_ = 0;
  if (e.look_up) look_up_ = kLookUpFrames;
  if (e.bar_blink) blink_ = kBlinkFrames;
  report_.points = play_.score() - score_at_start_;
  if (e.level_complete) level_complete(shell);
  if (e.game_lost) game_lost(shell);
  if (play_.phase() == Phase::won && !won_seen_) {
    won_seen_ = true;
    level_won(shell);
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
  look.frame = shell.rt().frame();
  draw_level(scene, play_, look);
}

}  // namespace quelt::game
