// The adventure: 64 levels in 10 stages against the draining bar, the map between them with the
// stage checkpoints, saving and continuing, and the game's end in defeat or victory.

#include "game/games.h"

#include <algorithm>
#include <cmath>

#include "config/catalogue.h"
#include "game/level_scenery.h"
#include "game/map_screen.h"
#include "game/play_clip.h"
#include "game/progress.h"
#include "game/result_panels.h"
#include "game/rules/levels.h"
#include "platform/movie/frame_rate.h"

namespace quelt::game {

namespace {

// All the adventure holds of its own from frame to frame, compared whole with the last frame's.
struct AdventureState {
  enum class Screen { none, start_map, map, lost, victory };

  Screen screen_ = Screen::none;
  int level_ = 1;
  int carried_ = 0;                 // bombs left on the board of the level won
  std::optional<Opening> opening_;  // a continued game's values until its first level has them
  std::optional<LevelReport> last_report_;

  bool operator==(const AdventureState&) const = default;
};

class Adventure final : public PlayClip, private AdventureState {
 public:
  explicit Adventure(shell::Shell& shell) : PlayClip(shell, Mode::adventure), shell_(shell) {
    auto& rt = shell.rt();
    const Opening o = read_opening(
        {rt.get("last_lev"), rt.get("last_time"), rt.get("last_score"), rt.get("last_bombs"), rt.get("last_cages")});
    level_ = adventure_start_level(table(), o.level);
    play().start_game(o.score);
    const auto [u, v] = pointer(shell);
    play().place_gun(u, v);
    if (level_ == 1) {
      screen_ = Screen::start_map;
      set_view(View::own);
      shell.music(kMapMusic);
    } else {
      opening_ = o;
      open_map(shell);
    }
  }

 private:
  const config::TuningTable& table() const { return config::or_empty(shell_.adv_vars()); }

  // The map for `level_`; the first level of a stage saves the stage checkpoint.
  void open_map(shell::Shell& shell) {
    screen_ = Screen::map;
    set_view(View::own);
    shell.music(kMapMusic);
    if (first_of_stage(level_))
      for (const movie::Command& c : stage_checkpoint(level_)) shell.rt().fscommand(c.name, c.arg);
  }

  // The level the map stands at starts: a resumed one keeps its bar, bombs and webs.
  void play_level(shell::Shell& shell) {
    shell.music(adventure_music(level_));
    const double time = opening_ ? opening_->time : kHalfBar;
    const int bombs = opening_ ? opening_->bombs : carried_;
    const int webs = opening_ ? opening_->webs : 0;
    opening_.reset();
    level_start(shell, adventure_params(table(), level_, false, time, bombs, webs), false);
  }

  void first_level(shell::Shell& shell) {
    level_start(shell, adventure_params(table(), 1, true, kHalfBar, 0, 0), true);
  }

  void level_start(shell::Shell& shell, const LevelParams& p, bool start_panel) {
    screen_ = Screen::none;
    cue(shell, "level_start");
    begin_level(p, start_panel);
  }

  void level_complete(shell::Shell&) override {}

  void level_won(shell::Shell& shell) override {
    if (level_ >= kLastLevel) {
      // The last level's tune plays on under the victory: no screen asks for another.
      shell.hand_in_score(play().score(), "adventure");
      screen_ = Screen::victory;
      set_view(View::own);
      return;
    }
    carried_ = play().bombs_left();
    last_report_ = report();
    ++level_;
    open_map(shell);
    if (const char* name = bug_lesson_at(table(), level_); name && tutorials(shell)) run_lesson(shell, name, [] {});
  }

  void game_lost(shell::Shell& shell) override {
    shell.hand_in_score(play().score(), "adventure");
    screen_ = Screen::lost;
  }

  void save(shell::Shell& shell) override {
    auto& rt = shell.rt();
    std::vector<movie::Command> cmds;
    if (screen_ == Screen::map || screen_ == Screen::start_map) {
      // On the map the level has not begun: it is saved as it would start.
      cmds = save_commands(level_, opening_ ? opening_->time : kHalfBar, opening_ ? opening_->webs : 0,
                           opening_ ? opening_->bombs : carried_, play().score());
    } else if (play().phase() == Phase::fly_off || play().phase() == Phase::won) {
      // A level won and flying off is behind the player: the next one is saved as the map will open it.
      cmds = save_commands(level_ + 1, kHalfBar, 0, play().bombs_left(), play().score());
    } else {
      cmds = save_commands(level_, play().time(), play().board().webbed_count(), play().board().bomb_count(),
                           play().score());
    }
    for (const movie::Command& c : cmds) rt.fscommand(c.name, c.arg);
    rt.set("showscore", false);
    shell.goto_frame("main");
  }

  void fixture_level(shell::Shell& shell, const LevelFixture& f) override {
    level_ = std::clamp(f.level, 1, kLastLevel);
    opening_.reset();
    shell.music(adventure_music(level_));
    level_start(shell, adventure_params(table(), level_, false, f.time.value_or(kHalfBar), 0, 0), false);
  }

  void own_screen(shell::Shell& shell) override {
    switch (screen_) {
      case Screen::none: break;
      case Screen::start_map:
        if (map_screen(shell, {1, play().score(), std::nullopt, !menu_shown()})) start_pressed(shell);
        break;
      case Screen::map:
        if (map_screen(shell, {level_, play().score(), last_report_, !menu_shown()})) {
          cue(shell, "go");
          play_level(shell);
        }
        break;
      case Screen::lost:
        if (game_over_panel(shell, play().score())) shell.goto_frame("main");
        break;
      case Screen::victory:
        if (victory_screen(shell, play().score(), effects())) shell.goto_frame("main");
        break;
    }
  }

  void start_pressed(shell::Shell& shell) {
    cue(shell, "go");
    shell.music(kFirstLevelMusic);
    screen_ = Screen::none;
    if (tutorials(shell)) {
      set_view(View::empty);
      run_lesson(shell, "tutor1", [this, &shell] { first_level(shell); });
    } else {
      first_level(shell);
    }
  }

  bool game_changed() override { return last_.changed(*this); }
  bool pausable() const override { return screen_ != Screen::lost && screen_ != Screen::victory; }
  std::string level_label() const override { return lev_txt(Mode::adventure, level_); }
  int picture() const override { return adventure_background(table(), level_); }
  int bar_colour() const override { return game::bar_colour(level_); }
  double seconds_left() const override {
    const double tick = play().params().tick;
    return tick > 0 ? play().time() / tick / movie::kFramesPerSecond : -1;
  }

  shell::Shell& shell_;
  play::LastFrame<AdventureState> last_;
};

}  // namespace

std::unique_ptr<shell::GameClip> make_adventure(shell::Shell& shell) { return std::make_unique<Adventure>(shell); }

}  // namespace quelt::game
