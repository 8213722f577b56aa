// The endless game: the adventure's board without a clock. The bar starts empty and only fills,
// every full bar is a new level, and the player leaves by handing in the score.

#include <algorithm>

#include "config/catalogue.h"
#include "game/games.h"
#include "game/level_scenery.h"
#include "game/play_clip.h"
#include "game/rules/levels.h"

namespace quelt::game {

namespace {

// All the endless game holds of its own from frame to frame, compared whole with the last frame's.
struct EndlessState {
  int level_ = 1;
  double next_lev_ = kFirstNextLev;
  int carried_ = 0;
  bool operator==(const EndlessState&) const = default;
};

class Endless final : public PlayClip, private EndlessState {
 public:
  explicit Endless(shell::Shell& shell) : PlayClip(shell, Mode::endless), shell_(shell) {
    level_ = endless_start_level(table());
    play().start_game(0);
    const auto [u, v] = pointer(shell);
    play().place_gun(u, v);
    if (level_ > 1) {
      next_lev_ = next_lev_after(level_ - 1);
      next_level(shell);
    } else if (tutorials(shell)) {
      run_lesson(shell, "tutor1", [this, &shell] { first_level(shell); });
    } else {
      first_level(shell);
    }
  }

 private:
  const config::TuningTable& table() const { return config::or_empty(shell_.endl_vars()); }

  void first_level(shell::Shell& shell) {
    shell.music(endless_first_music(level_));
    cue(shell, "level_start");
    begin_level(endless_params(table(), level_, kFirstNextLev, true, 0), true);
  }

  // A level after the first (or a start above 1); a fixture may set its bar.
  void next_level(shell::Shell& shell, std::optional<double> time = {}) {
    shell.music(endless_music(level_));
    cue(shell, "level_start");
    LevelParams p = endless_params(table(), level_, next_lev_, false, carried_);
    // Tests for presence, not for zero, so a fixture can ask for an empty bar.
    if (time) p.time = *time;
    begin_level(p, false);
  }

  // Must run before `level_won` raises `level_`: finishing level 3 stores `next_lev_after(3)` for
  // level 4.
  void level_complete(shell::Shell&) override { next_lev_ = next_lev_after(level_); }

  void level_won(shell::Shell& shell) override {
    carried_ = play().bombs_left();
    ++level_;
    if (const char* name = bug_lesson_at(table(), level_); name && tutorials(shell)) {
      set_view(View::empty);
      run_lesson(shell, name, [this, &shell] { next_level(shell); });
    } else {
      next_level(shell);
    }
  }

  void save(shell::Shell& shell) override {
    shell.hand_in_score(play().score(), "endless");
    shell.goto_frame("main");
  }

  void fixture_level(shell::Shell& shell, const LevelFixture& f) override {
    level_ = std::min(f.level, kMaxEndlessStart);
    // A fixture at level 1 goes through `next_level` too, so `first_level` and its music are
    // skipped.
    next_lev_ = level_ > 1 ? next_lev_after(level_ - 1) : kFirstNextLev;
    next_level(shell, f.time);
  }

  bool game_changed() override { return last_.changed(*this); }
  std::string level_label() const override { return lev_txt(Mode::endless, level_); }
  int picture() const override { return endless_background(table(), level_); }
  int bar_colour() const override { return endless_background(table(), level_); }

  shell::Shell& shell_;
  play::LastFrame<EndlessState> last_;
};

}  // namespace

std::unique_ptr<shell::GameClip> make_endless(shell::Shell& shell) { return std::make_unique<Endless>(shell); }

}  // namespace quelt::game
