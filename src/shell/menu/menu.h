#pragma once
// The main frame's menu clip: seven screens, one showing at a time. Each screen has an entry
// script, a per-frame handler (its reply polls and its Escape test) that runs from the frame
// after its entry, and its widgets, which are drawn and acted on every frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/picture_memo.h"
#include "shell/shell.h"

namespace quelt::shell {

enum class ScreenId { main_menu, game_type, player_list, new_player, new_or_continue, options, high_score };

class Menu;

class Screen {
 public:
  virtual ~Screen() = default;
  virtual void enter(Menu&) {}
  virtual void poll(Menu&) {}
  // The widget the focus of the keys starts on (its id, or its label in Russian); none: the first.
  virtual std::string_view focus() const { return {}; }
  // Draws the screen and acts on its widgets; run twice a frame, the second time as a redraw in
  // which no widget acts, so it must do nothing but through its widgets.
  virtual void show(Menu&) = 0;
};

std::unique_ptr<Screen> make_screen(ScreenId id);

class Menu {
 public:
  explicit Menu(Shell& shell) : shell_(shell) {}

  // One frame of the clip; the first opens the main menu.
  void tick();

  // Shows another screen once the current script is over, on this same frame.
  void go(ScreenId id) { next_ = id; }

  // True once per press of Escape; acknowledges it.
  bool escape();
  // Escape, or the pad's B: a step back.
  bool back();

  Shell& shell() { return shell_; }
  movie::MovieRuntime& rt() { return shell_.rt(); }
  movie::Ui& ui() { return shell_.ui(); }

  // The player names, in the host's order; filled by the main menu from the "players" reply.
  std::vector<std::string> pls;

 private:
  // Runs the screen's widgets, then draws it again as their actions left it.
  void show();

  Shell& shell_;
  std::unique_ptr<Screen> screen_;
  std::optional<ScreenId> next_;
  movie::PictureMemo memo_;  // the screens change only with the input, the variables and the backdrop
};

}  // namespace quelt::shell
