/*
 * Plays a headless session with the bot and writes down what it does as a script. Game is the
 * loop: it looks at the current scene, picks one answer and hands it to Player, which runs the
 * directive in the session at once and records the same text. The two must stay in step, since a
 * directive run but not recorded would make the replay drift. Frames are run one at a time but
 * counted up, and reach the script as one line before the next directive or at the end.
 */
#include "botplay/bot_game.h"

#include <sstream>
#include <stdexcept>

#include "bot/level_run.h"
#include "botplay/screen_sight.h"
#include "game/view/stage_layout.h"
#include "host/headless.h"
#include "host/private_store.h"
#include "host/script.h"

namespace quelt::botplay {

namespace {

namespace L = game::layout;

bool shows_text(const movie::Scene& scene, std::string_view part) {
  for (const movie::Item& item : scene.items)
    if (const auto* t = std::get_if<movie::Text>(&item); t && t->text.find(part) != std::string::npos) return true;
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The session, with every directive it runs written down; runs of frames are written as one.
class Player {
 public:
  explicit Player(const BotGame& g) : store_(std::nullopt), session_(options(g, store_), discard_) {}

  const movie::Scene& scene() const { return session_.scene(); }
  bool shows(std::string_view label) const { return movie::find_button(scene(), label) != nullptr; }

  // The waiting frames are written first, so the line stands in the script at the moment it was
  // run: three calls of frame() and then this give "frames 3" followed by the line.
  void say(const std::string& line) {
    flush();
    script_ << line << '\n';
    run(line);
  }
  void frame() {
    run("frames 1");
    ++pending_;
    ++played_;
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) frame();
  }
  // Waits for the button as a player would, and clicks it.
  void press(std::string_view label) {
    if (!wait_for(label, 200)) throw std::runtime_error("no button \"" + std::string(label) + "\" came up");
    const movie::Widget* w = movie::find_button(scene(), label);
    // Kept as the pointer's place, so that a later mouse() to this same point writes nothing.
    x_ = w->box.cx();
    y_ = w->box.cy();
    say("press " + quoted(label));
  }
  void mouse(double x, double y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    // The stream rounds the numbers, but the session is given this same text, so the live game and
    // the replay get equal coordinates.
    std::ostringstream line;
    line << "mouse " << x << ' ' << y;
    say(line.str());
  }
  // Frames until the button shows, at most `limit`.
  bool wait_for(std::string_view label, int limit) {
    for (int k = 0; k < limit && !shows(label); ++k) frame();
    return shows(label);
  }
  long played() const { return played_; }
  std::string script() {
    flush();
    return script_.str();
  }

 private:
  static host::HeadlessOptions options(const BotGame& g, const host::PrivateStore& store) {
    host::HeadlessOptions o;
    o.seed = g.seed;
    o.store_file = store.file();
    return o;
  }
  void run(const std::string& line) {
    for (const host::Directive& d : host::parse_script(line)) session_.run(d);
  }
  void flush() {
    if (pending_) script_ << "frames " << pending_ << '\n';
    pending_ = 0;
  }

  // session_ must stay below these two: members are built in order of declaration, and its
  // constructor is given both the path of store_'s file and discard_.
  std::ostringstream discard_;
  host::PrivateStore store_;
  host::HeadlessSession session_;
  std::ostringstream script_;
  long pending_ = 0, played_ = 0;
  double x_ = 0, y_ = 0;
};

class Game {
 public:
  explicit Game(const BotGame& g) : g_(g), player_(g), bot_(g.bot, bot::mix_seed(g.seed, 1)) {}

  std::string play(const std::string& heading) {
    player_.say(heading);
    to_the_game();
    // Frames spent in the menus are left out of the budget. It is checked between steps, so a step
    // that takes several frames can run past it.
    const long start = player_.played();
    while (!over_ && player_.played() - start < g_.frames) step();
    if (!over_) leave();
    player_.frames(50);
    return player_.script();
  }

 private:
  // A new player named at the first start, and the game chosen from the main menu.
  void to_the_game() {
    // Running out of frames is no error here: press() waits up to 200 more and then throws.
    player_.wait_for("ОК", 400);
    player_.say("type \"Anna\"");
    player_.press("ОК");
    player_.wait_for("Играть", 100);
    player_.press("Играть");
    player_.frames(2);
    if (g_.mode == game::Mode::endless) {
      player_.press("Бесконечная игра");
    } else {
      player_.press("Приключение");
      player_.frames(2);
      player_.press("Новая игра");
    }
    player_.frames(3);
  }

  // One frame of the game: whatever shows gets its answer.
  void step() {
    // A tip and the end of the game both close with "ОК", so their texts tell them apart before
    // the button is pressed.
    const movie::Scene& scene = player_.scene();
    if (player_.shows("Пропустить урок")) return player_.press("Пропустить урок");
    if (shows_text(scene, "Совет") && player_.shows("ОК")) {
      player_.press("ОК");
      if (g_.level > 0 && !jumped_) player_.say("level \"" + std::to_string(g_.level) + "\"");
      jumped_ = true;
      return;
    }
    if (shows_text(scene, "Игра окончена") || shows_text(scene, "Победа!")) {
      player_.press("ОК");
      over_ = true;
      return;
    }
    if (player_.shows("Играть")) return map();
    const std::optional<bot::Sight> sight = screen_sight(scene, g_.mode == game::Mode::endless);
    if (!sight) return player_.frame();
    hands(bot_.input(*sight));
  }

  // The map between two levels: the play button, or first the save and the way back.
  void map() {
    // The first map comes before any level is won, hence the + 1: with save_after = 2 the third
    // map is the one that saves. The equality makes it happen once, as maps_ has moved on when the
    // map shows again.
    if (g_.save_after > 0 && ++maps_ == g_.save_after + 1) {
      save();
      player_.wait_for("Играть", 100);
      player_.press("Играть");
      player_.frames(2);
      player_.press("Приключение");
      player_.frames(2);
      player_.press("Продолжить");
      player_.frames(3);
      return;
    }
    player_.press("Играть");
  }

  void save() {
    player_.say("key escape");
    player_.frames(2);
    player_.press(g_.mode == game::Mode::endless ? "Записать очки и выйти" : "Сохранить и выйти");
  }

  void leave() {
    // The frames may run out while a lesson is still open, so it is closed before the escape key.
    if (player_.shows("Пропустить урок")) player_.press("Пропустить урок");
    save();
  }

  void hands(const game::PlayInput& in) {
    if (in.hint) {
      // The pointer rests on the button a moment before the click.
      player_.mouse(L::kHintButton.cx(), L::kHintButton.cy());
      player_.frame();
      player_.say("down");
      player_.frame();
      player_.say("up");
      player_.frame();
      return;
    }
    // The bot aims relative to the board, the script in stage coordinates. Pointer and buttons go
    // in before the frame, so that one frame sees them all.
    player_.mouse(L::kBoardX + in.u, L::kBoardY + in.v);
    if (in.swap) player_.say("rclick");
    if (in.pressed) player_.say("down");
    if (in.released) player_.say("up");
    player_.frame();
  }

  const BotGame& g_;
  Player player_;
  bot::Bot bot_;
  bool over_ = false, jumped_ = false;
  int maps_ = 0;
};

}  // namespace

std::string play_bot_game(const BotGame& game, const std::string& heading) { return Game(game).play(heading); }

}  // namespace quelt::botplay
