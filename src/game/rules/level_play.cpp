/*
 * Plays a level frame by frame: `tick` takes the input, moves the gun, steps the turn machine and,
 * in the Gun phase, handles presses, the pump gauge, the move scan, webs and the bar. A shot hands
 * control to `turn`, which reports when the next bug is due; `gun_start` then draws it and either
 * opens the Gun phase or ends the level. All of this shares one `State`, whose events are emptied
 * as each tick begins. `start_game` sets the score and the gun's bug, and `start_level` sets up
 * the board, before the first tick.
 */
#include "game/rules/level_play.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/rules/bombs.h"
#include "game/rules/generate.h"
#include "game/rules/gun_track.h"
#include "game/rules/levels.h"
#include "game/rules/move_scan.h"
#include "game/rules/score.h"
#include "game/rules/webs.h"

namespace quelt::game {

namespace {
// A pointer that is not a number or far away still aims somewhere on the board's edge.
double sane(double x) { return std::isfinite(x) ? std::clamp(x, -1e6, 1e6) : 150.0; }

}  // namespace

// The level's state, and what plays it: the draws, the search's working marks (rebuilt by every
// search, so no state), the frame's events.
struct LevelPlay::State : LevelState {
  explicit State(movie::RandomSource& r) : random(r), ctx{r, events, bar} {}

  // Held by reference, so the caller's source has to outlive the level.
  movie::RandomSource& random;
  GroupSearch search;
  Events events;
  PlayContext ctx;

  bool endless() const { return params.mode == Mode::endless; }
  bool in(Phase p) const { return turn.phase() == p; }
  // The gun may stand on its line and still not fire while its new bug is on the way.
  bool ready() const { return gun.ready_to_shoot() && gun_fly == 0; }

  void begin_cascade();
  void gun_start();
  void enter_gun();
  void level_won();
  void gun_frame(const PlayInput& in);
  void press(const PlayInput& in);
  void release(const PlayInput& in);
  void try_fire(int power, Aim aim);
  void refuse();
  void stop_pump();
  void scan_frame();
  void show_hint(Aim a);
  void swap();
  void hint_button();
  void step(const PlayInput& in);
};

void LevelPlay::State::begin_cascade() {
  // The search may find nothing at once; the next bug is then due in this same frame.
  if (turn.begin_clearing(board, search, ctx) == Turn::Moment::next_bug) gun_start();
}

// The cascade is over: the next bug is drawn, and the Gun phase begins unless the bar is full.
void LevelPlay::State::gun_start() {
  // The clearing step that found nothing began this very frame, and it takes the hint's arrow
  // with it like every clearing step; the check after the phase in `tick` misses it.
  arrow.reset();
  next_ball = draw_next_bug(params, random);
  next_shows = true;
  next_fly = 1;
  events.emplace_back(NextBugDrawn{next_ball});
  // Checked after the draw, so a finished level uses up the draws for its next bug as well.
  if (bar.level_complete()) {
    level_won();
    return;
  }
  enter_gun();
}

void LevelPlay::State::enter_gun() {
  turn.go(Phase::gun);
  turn.start_turn(bar.score());
  scan.start();
  // The scan started for the next bug switches presses off, and the Gun phase that follows
  // switches them on again: only a scan run again after a web keeps them off while it runs.
  press_on = true;
  webs.begin(board, params.level);
}

void LevelPlay::State::level_won() {
  bar.clear_level_complete();
  scan.stop();
  stop_pump();
  mouse_downed = false;
  // After the adventure's last level there is no fly-off, so both events come in this frame and
  // the game goes straight to won.
  if (!endless() && params.level >= kLastLevel) {
    events.emplace_back(LevelComplete{true});
    events.emplace_back(LevelOver{false});
    turn.go(Phase::won);
    return;
  }
  events.emplace_back(LevelComplete{false});
  // Counted now, because the board is cleared once the fly-off ends.
  bombs_left = board.bomb_count();
  // Speeds from 10 to 49, one for each cell.
  for (auto& column : fly_speed)
    for (int& v : column) v = 10 + random.draw(40);
  turn.go(Phase::fly_off);
}

void LevelPlay::State::stop_pump() {
  // The event goes out only if the gauge was filling, so calling this at any time is harmless. A
  // shot that succeeds resets the gauge without it.
  if (pump.active) events.emplace_back(PumpStopped{});
  pump = {};
}

void LevelPlay::State::refuse() { events.emplace_back(ShotRefused{}); }

void LevelPlay::State::press(const PlayInput& in) {
  if (!press_on) return;
  if (!in.bottom_strip && ready() && !mouse_downed) {
    const bool locked = board.locked(gun.target());
    const bool strong = code::strong(current);
    // The endless game gives the refusal on a locked line whatever the gun holds, even the
    // rainbow bug, whose release still crosses the line.
    if (locked && (strong || endless())) {
      refuse();
    } else if (strong) {
      // The gauge starts at power 2; `gun_frame` raises it to 3 once it has filled long enough.
      pump = {true, 2, 0};
      events.emplace_back(PumpStarted{});
    }
  }
  // Set even when the press did nothing, so that further presses are ignored until a release, a
  // shot or a new level clears it.
  mouse_downed = true;
}

void LevelPlay::State::release(const PlayInput& in) {
  mouse_downed = false;
  const int power = pump.active ? pump.power : 2;
  // `held_ready` and `held_target` were taken before the gun moved this frame, so the shot goes to
  // the line aimed at while the button was down, not to one the pointer reaches as it is let go.
  if (in.bottom_strip || !held_ready) {
    stop_pump();
    return;
  }
  try_fire(power, held_target);
}

void LevelPlay::State::try_fire(int power, Aim aim) {
  const std::optional<Shot> shot = plan_shot(board, search, aim, current, power);
  // A refused shot leaves the phase and the gun's bug as they were, so the player can aim again.
  if (!shot) {
    stop_pump();
    refuse();
    return;
  }
  // Built before `current` is replaced below, so it names the bug that was fired. The rainbow bug
  // takes no draw for a sound.
  events.emplace_back(ShotFired{aim, current, shot->power, shot->rainbow() ? 0 : 1 + random.draw(3)});
  pump = {};
  mouse_downed = false;
  scan.stop();
  turn.fire(*shot, events);
  // The waiting bug moves into the gun, which stays unready until `gun_fly` has run out; a new
  // waiting bug is drawn when the cascade is over.
  current = next_ball;
  next_shows = false;
  next_fly = 0;
  gun_fly = 1;
}

void LevelPlay::State::show_hint(Aim a) {
  arrow = Hint{board::cell_of(a, 0, board.size()), hint_angle(a.side), a};
  bar.take_hint();
  needhint = false;
  events.emplace_back(HintShown{});
}

void LevelPlay::State::scan_frame() {
  if (!scan.running()) return;
  std::optional<Aim> first;
  const MoveScan::Step step = scan.frame(board, search, current, first);
  // Answers a hint asked for before the scan had found a move, as soon as it finds the first one.
  if (first && needhint) show_hint(*first);
  if (step == MoveScan::Step::running) return;
  press_on = true;
  // With no move left, a bug up to the universal one is upgraded; one with a higher code stays in
  // the gun.
  if (step == MoveScan::Step::no_move && current <= code::universal) {
    current = upgrade(current, params, random);
    events.emplace_back(GunLoaded{});
  }
}

void LevelPlay::State::gun_frame(const PlayInput& in) {
  if (pump.active && ++pump.frames >= kPumpPowerThree) pump.power = 3;
  // A gauge held long enough fires by itself at power 3. If that shot is refused, the phase is
  // still Gun and the rest of the frame goes on.
  if (pump.active && pump.frames >= kPumpFires) {
    mouse_downed = false;
    try_fire(3, gun.target());
    // `this->` is needed because the parameter `in` hides the method of that name.
    if (!this->in(Phase::gun)) return;
  }
  // Press comes before release, so a click that begins and ends within one frame does both.
  if (in.pressed) press(in);
  if (in.released) release(in);
  if (!this->in(Phase::gun)) return;
  scan_frame();
  // A fallen web can change which moves are possible, so the scan starts over and presses wait
  // until it ends.
  if (webs.frame(board, params, random, events)) {
    scan.start();
    press_on = false;
  }
  // Comes last, so a frame in which a shot leaves the gun does not reach the bar's step.
  if (bar.act_time(events)) {
    turn.go(Phase::lost);
    events.emplace_back(GameLost{});
    scan.stop();
    stop_pump();
  }
}

void LevelPlay::State::swap() {
  if (!in(Phase::gun) || !next_shows || gun_fly > 0) return;
  std::swap(current, next_ball);
  // The gauge belonged to the bug that has just left the gun.
  stop_pump();
  events.emplace_back(GunLoaded{});
}

void LevelPlay::State::hint_button() {
  // In the Gun phase the button shows the move the scan has, if there is one. In other phases,
  // except after a loss, it leaves a request for the next scan to answer.
  if (in(Phase::gun)) {
    if (const std::optional<Aim> a = scan.hint()) show_hint(*a);
    return;
  }
  if (!in(Phase::lost)) needhint = true;
}

LevelPlay::LevelPlay(movie::RandomSource& random) : s_(std::make_unique<State>(random)) {}
// Defined here because the `unique_ptr` needs the complete `State` to destroy it.
LevelPlay::~LevelPlay() = default;

void LevelPlay::start_game(int score) {
  s_->bar.start_game(score);
  s_->current = 1 + s_->random.draw(COLORS_COUNT);
  s_->next_ball = 1 + s_->random.draw(COLORS_COUNT);
  s_->next_shows = false;
}

void LevelPlay::place_gun(double u, double v) { s_->gun.place(sane(u), sane(v)); }

void LevelPlay::start_level(const LevelParams& params) {
  State& s = *s_;
  s.params = params;
  s.turn = Turn(params.mode == Mode::endless);
  s.bar.start_level(params.time, params.next_lev, params.tick, params.mode == Mode::adventure);
  // The number of bombs is drawn before the board, so this call has to stay ahead of `generate`
  // for a seed to give the same level.
  const int drawn = draw_level_bombs(params.bomb_factor, s.random);
  generate(s.board, s.random, bombs_to_place(params, drawn), params.webs);
  s.turn.go(Phase::drop_in);
  s.next_shows = false;
  s.next_fly = s.gun_fly = 0;
  s.mouse_downed = false;
  s.pump = {};
  s.arrow.reset();
  s.needhint = false;
  s.scan.stop();
  s.bombs_left = 0;
}

void LevelPlay::set_layout(const Layout& layout) {
  State& s = *s_;
  // A list of any other length leaves the board and its webs as they are.
  if (layout.cells.size() == static_cast<size_t>(Board::kMax) * Board::kMax) {
    s.board = Board(Board::kMax);
    for (int k = 0; k < Board::kMax * Board::kMax; ++k) {
      // Cells are listed row by row: k = 8 is column 2, row 1.
      Bug& b = s.board.at(k % Board::kMax, k / Board::kMax);
      b.code = layout.cells[k];
      b.bomb = code::bomb(b.code);
    }
    for (Cell c : layout.webs)
      if (s.board.on_board(c.col, c.row)) s.board.at(c).web = Web::full;
  }
  // A code of 0 keeps the bug that is already in the gun.
  if (layout.current) s.current = layout.current;
  s.next_shows = layout.next.has_value();
  if (layout.next) s.next_ball = *layout.next;
  s.next_fly = s.gun_fly = 0;
  s.turn = Turn(s.endless());
  s.arrow.reset();
  s.pump = {};
  s.mouse_downed = false;
  // The cascade waits for the next `tick`, which would otherwise wipe the events it produces here.
  s.clear_first = layout.clearing_first;
  if (s.clear_first) s.turn.go(Phase::clearing);
  else s.enter_gun();
}

// One frame of the turn machine; the Gun phase's frame is the level's own.
void LevelPlay::State::step(const PlayInput& in) {
  // Read before the turn advances, so a Gun phase opened in this frame gets its first `gun_frame`
  // in the next one.
  const bool aiming = this->in(Phase::gun);
  switch (turn.frame(board, search, ctx, in.paused)) {
    case Turn::Moment::none: break;
    case Turn::Moment::next_bug: gun_start(); break;
    case Turn::Moment::board_gone:
      board.clear();
      next_shows = false;
      events.emplace_back(LevelOver{true});
      break;
  }
  if (aiming && !in.paused) gun_frame(in);
}

void LevelPlay::tick(const PlayInput& raw) {
  State& s = *s_;
  PlayInput in = raw;
  in.u = sane(in.u);
  in.v = sane(in.v);
  s.events.clear();
  form_webs(s.board);
  if (s.next_fly > 0) s.next_fly = s.next_fly >= kFlyFrames ? 0 : s.next_fly + 1;
  // Counts from 1 to `kFlyFrames`; the tick after that puts the bug in the gun and lets it fire
  // again.
  if (s.gun_fly > 0 && ++s.gun_fly > kFlyFrames) {
    s.gun_fly = 0;
    s.events.emplace_back(GunLoaded{});
  }
  // Both are saved before `gun.frame` can change the target, for `release` to use.
  s.held_target = s.gun.target();
  s.held_ready = s.ready();
  if (!in.paused && !s.in(Phase::lost) && s.gun.frame(in.u, in.v, in.held)) s.events.emplace_back(GunReady{});

  if (s.clear_first) {
    s.clear_first = false;
    s.begin_cascade();
  } else {
    s.step(in);
  }
  // Bugs are about to move or disappear, so a move found earlier may no longer exist.
  if (s.in(Phase::clearing) || s.in(Phase::gravity)) {
    s.arrow.reset();
    s.scan.forget_hint();
  }
  if (!in.paused) {
    // Handled after the phase's step, so a swap in the frame of a shot finds the Gun phase over
    // and does nothing.
    if (in.swap) s.swap();
    if (in.hint) s.hint_button();
  }
}

// The list is emptied by the next `tick`, so read or copy it before then.
const Events& LevelPlay::events() const { return s_->events; }
const LevelState& LevelPlay::state() const { return *s_; }
const LevelParams& LevelPlay::params() const { return s_->params; }
Phase LevelPlay::phase() const { return s_->turn.phase(); }
int LevelPlay::phase_frame() const { return s_->turn.frame_in_phase(); }
const Turn& LevelPlay::turn() const { return s_->turn; }
const Board& LevelPlay::board() const { return s_->board; }
// Holds values for this level only once the level is won, when `level_won` draws them.
int LevelPlay::fly_speed(Cell c) const { return s_->fly_speed[c.col][c.row]; }
int LevelPlay::bombs_left() const { return s_->bombs_left; }
int LevelPlay::gun_pos() const { return s_->gun.pos(); }
Aim LevelPlay::target() const { return s_->gun.target(); }
bool LevelPlay::ready_to_shoot() const { return s_->gun.ready_to_shoot(); }
bool LevelPlay::gun_hidden() const { return s_->gun_fly > 0; }
int LevelPlay::gun_fly_frame() const { return s_->gun_fly; }
int LevelPlay::current() const { return s_->current; }
PumpGauge LevelPlay::pump() const { return s_->pump; }
bool LevelPlay::mouseDowned() const { return s_->mouse_downed; }
int LevelPlay::next_ball() const { return s_->next_ball; }
bool LevelPlay::next_shows() const { return s_->next_shows; }
int LevelPlay::next_fly_frame() const { return s_->next_fly; }
std::optional<Hint> LevelPlay::hint() const { return s_->arrow; }
bool LevelPlay::needhint() const { return s_->needhint; }
double LevelPlay::time() const { return s_->bar.time(); }
int LevelPlay::score() const { return s_->bar.score(); }
bool LevelPlay::level_complete() const { return s_->bar.level_complete(); }
bool LevelPlay::lost() const { return s_->turn.phase() == Phase::lost; }

}  // namespace quelt::game
