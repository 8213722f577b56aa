#pragma once
// What the adventure and the endless game's clips have in common: the rules model of the level
// ticked once a frame, its events turned into cues and banners, the board and the heads-up
// display, the start panel, the pause menu on the menu button, Escape and focus loss, and the
// lessons. Each game adds its own flow from level to level.
//
// A frame: the host's flags, then the widgets act (buttons, panels, the menu), then the model
// takes the frame's input, and the frame is drawn afresh from what it all left — or, when it left
// all the clip holds as the last frame did, not drawn at all (play::StillFrames).

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "board/hands.h"
#include "game/event_cues.h"
#include "game/fixture.h"
#include "game/pause_menu.h"
#include "game/rules/level_play.h"
#include "game/view/effects.h"
#include "game/view/hud.h"
#include "shell/play/lesson_player.h"
#include "shell/play/still_frames.h"
#include "shell/shell.h"

namespace quelt::game {

// The model's draws come from the movie's own random source.
class ShellRandom final : public movie::RandomSource {
 public:
  explicit ShellRandom(shell::Shell& shell) : shell_(shell) {}
  int draw(int n) override { return shell_.rt().random(n); }

 private:
  shell::Shell& shell_;
};

// What a level gave, shown on the map that follows it.
struct LevelReport {
  long points = 0;
  int longest_combo = 0;
  int bombs = 0;
  bool operator==(const LevelReport&) const = default;
};

// All a game clip holds from frame to frame besides the model, the game's own state, the pause
// menu and the lessons: what it shows, and the moments of its pictures. Compared whole with the
// last frame's, as the model and the game's own state are. The pause menu, like every widget,
// changes only with the player's input and the root variables, which are compared as well; under
// a lesson every frame is drawn.
struct PlayClipState {
  enum class View {
    empty,  // the level's background only (before the first level, behind its lesson)
    board,  // a level in play, from its drop-in to its fly-off
    own,    // the game's own screen: a map, a result panel
  };
  enum class StartPanel { none, pending, shown };

  View view_ = View::empty;
  StartPanel start_panel_ = StartPanel::none;
  bool menu_shown_ = false;
  bool click_held_back_ = false;  // the left button went down on the menu or a panel
  Banners banners_;
  Effects effects_;
  LevelReport report_;
  long score_at_start_ = 0;
  int blink_ = 0, refusal_ = 0, look_up_ = 0, arrival_ = 99;
  int cascade_ = 0;  // clearing steps of this turn that found groups

  bool operator==(const PlayClipState&) const = default;
};

class PlayClip : public shell::GameClip, private PlayClipState {
 public:
  PlayClip(shell::Shell& shell, Mode mode);
  void tick(shell::Shell& shell) final;

 protected:
  using View = PlayClipState::View;

  // The game's own moments.
  virtual void level_complete(shell::Shell& shell) = 0;  // the bar was full: the fly-off begins
  virtual void level_won(shell::Shell& shell) = 0;       // the board has flown off
  virtual void game_lost(shell::Shell&) {}
  virtual void save(shell::Shell& shell) = 0;  // the pause menu's Save
  virtual void fixture_level(shell::Shell& shell, const LevelFixture& f) = 0;
  // The widgets and pictures of the game's own screens (a map, a result panel), over whatever the
  // frame shows; on the frame's redraw the widgets only draw.
  virtual void own_screen(shell::Shell&) {}
  // Whether Escape, focus loss and the menu button open the pause menu now.
  virtual bool pausable() const { return true; }
  virtual std::string level_label() const = 0;
  virtual int picture() const = 0;
  virtual int bar_colour() const = 0;
  virtual double seconds_left() const { return -1; }
  // Whether this frame changed what the game holds of its own, which each game keeps as one value
  // and compares whole with the last frame's (play::LastFrame).
  virtual bool game_changed() = 0;

  // A level starts: its board drops in; `start_panel` holds the game after it until OK.
  void begin_level(const LevelParams& p, bool start_panel);
  // A lesson over the game; `then` runs when it ends (empty: a replay that calls nothing).
  void run_lesson(shell::Shell& shell, std::string_view name, std::function<void()> then);
  bool tutorials(shell::Shell& shell) const { return !shell.skiptutorial(); }
  // `snd` and `sndstop`, each name at most once a frame.
  void cue(shell::Shell& shell, std::string_view name, bool stop = false);
  // The pointer placed on the stage, in board units.
  std::pair<double, double> pointer(shell::Shell& shell) const;

  LevelPlay& play() { return play_; }
  const LevelPlay& play() const { return play_; }
  Effects& effects() { return effects_; }
  const LevelReport& report() const { return report_; }
  bool menu_shown() const { return menu_shown_; }
  void set_view(View view) { view_ = view; }

 private:
  void fixtures(shell::Shell& shell);
  void flags(shell::Shell& shell);
  void controls(shell::Shell& shell);
  void advance(shell::Shell& shell);
  void events(shell::Shell& shell);
  // Sparks for the bugs that began to burst on this frame, flashes for the bombs.
  void spark(const Events& events);
  void show(shell::Shell& shell, const Event& event);
  void draw(shell::Shell& shell);
  void start_panel(shell::Shell& shell);
  void open_menu(shell::Shell& shell);
  void menu(shell::Shell& shell);
  // Whether the frame changed the model, the clip's state or the game's own.
  bool changed();

  ShellRandom random_;
  LevelPlay play_;
  board::Hands hands_{Board::kMax, kCell, movie::Key::space};
  Mode mode_;
  play::LessonPlayer lessons_;
  PauseMenu menu_;
  play::StillFrames still_;
  play::LastFrame<LevelState> last_level_;
  play::LastFrame<PlayClipState> last_state_;
  // The frame's own.
  std::set<std::pair<std::string, bool>> played_;  // the cues of this frame
  std::vector<Cue> heard_;
  bool swap_ = false, hint_ = false;  // pressed on this frame's display
  bool paused_before_ = false;        // the menu or the start panel showed as the frame began
};

}  // namespace quelt::game
