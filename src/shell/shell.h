#pragma once
// What every screen, game and lesson reaches through the root of the movie: the runtime, the
// cue functions, the widgets and the way back to the main frame.

#include <memory>
#include <string>
#include <string_view>

#include "board/live_rules.h"
#include "config/tuning_table.h"
#include "platform/movie/movie.h"
#include "platform/movie/ui.h"

namespace quelt::play {
class Lesson;
}

namespace quelt::shell {

class Shell {
 public:
  virtual ~Shell() = default;

  virtual movie::MovieRuntime& rt() = 0;
  virtual movie::Ui& ui() = 0;

  // The cue functions of the root.
  virtual void snd(const std::string& cue) = 0;
  virtual void sndstop(const std::string& cue) = 0;
  virtual void music(const std::string& name) = 0;
  virtual void musicstop(const std::string& name) = 0;

  // Sends the root to a labelled frame: "main", "logic_game", "adventure_game", "endless_game".
  // Takes effect once the calling clip's frame is over.
  virtual void goto_frame(const std::string& label) = 0;

  // The lesson of this name, its live boards playing under the rules `rules` makes; nullptr for
  // a name that is no lesson.
  virtual std::unique_ptr<play::Lesson> make_lesson(std::string_view name, const board::LiveRulesMaker& rules) = 0;

  // The parsed tuning tables `adv_vars`, `endl_vars`, `vol_vars`; null until the host's text has
  // arrived, and every reader then uses its default.
  virtual const config::TuningTable* adv_vars() const = 0;
  virtual const config::TuningTable* endl_vars() const = 0;
  virtual const config::TuningTable* vol_vars() const = 0;

  // The tutorial switch of the option screens; it lasts until the program ends.
  bool skiptutorial() { return rt().get("skiptutorial").truthy(); }
  void set_skiptutorial(bool skip) { rt().set("skiptutorial", skip); }

  // The full-screen switch of the option screens: the root mirrors it and the host takes the mode.
  bool fullsceen() { return rt().get("fullsceen").truthy(); }
  void set_fullsceen(bool on) {
    rt().set("fullsceen", on);
    rt().fscommand(on ? "doFullScreen" : "undoFullScreen", "");
  }

  // A game's result handed to the high scores, the one way all three games hand it in: "saveScore"
  // stores it, and the high-score screen shows it once the menu is back (`type`: "adventure",
  // "endless" or "logic"). The game goes back to "main" itself, at once or from the panel it
  // shows first.
  void hand_in_score(long score, const std::string& type) {
    rt().fscommand("saveScore", std::to_string(score));
    rt().set("showscore", true);
    rt().set("sv_score", score);
    rt().set("sv_player", rt().get("last_player"));
    rt().set("sv_type", type);
  }
};

// A game's clip, which replaces the menu clip on its game frame.
class GameClip {
 public:
  virtual ~GameClip() = default;
  virtual void tick(Shell& shell) = 0;
};

}  // namespace quelt::shell
