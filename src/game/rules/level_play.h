#pragma once
// One level of the adventure or the endless game, as rules only: the board, the gun on its track,
// the next-bug slot, the turn machine, the move scan, the webs and the bar. The game's clip ticks
// it once a frame with that frame's input, builds its picture from the state it reads here and
// how far each step has gone, and turns the frame's events into cues, banners and moments of its
// pictures. It draws nothing, names no cue and sends nothing, and everything random comes from
// the RandomSource it is given, so a seed replays a whole level.
//
// Coordinates are board units: the centre of cell [0][0] is (0, 0) and cells are 60 apart, so
// cell [i][j] rests at (60 i, 60 j) and the board's middle is (150, 150).

#include <memory>
#include <optional>
#include <vector>

#include "board/line.h"
#include "game/rules/board.h"
#include "game/rules/events.h"
#include "game/rules/level_params.h"
#include "game/rules/level_state.h"
#include "game/rules/next_bug.h"
#include "game/rules/turn.h"
#include "platform/movie/random.h"

namespace quelt::game {

// The strong bug's pump: power 3 after this many frames of holding, and the shot fires by itself
// once held this long.
inline constexpr int kPumpPowerThree = 10;
inline constexpr int kPumpFires = 21;

// One frame of the player's hands, as the clip hands it in.
struct PlayInput {
  double u = 0, v = 0;        // the pointer in board units
  bool bottom_strip = false;  // the pointer is at stage y >= 580, which never shoots
  bool pressed = false;       // the left button went down since the last frame
  bool released = false;      // it went up since the last frame
  bool held = false;          // it is down now (the target stays while it is)
  bool swap = false;          // right-button release ("RMouseUp") or the swap button
  bool hint = false;          // the hint button was pressed
  bool paused = false;        // the pause menu or a panel is up
};

// A board set by hand, for fixtures that need a position no player can make. Not for play.
struct Layout {
  std::vector<int> cells;       // 36 codes, row by row from the top, each row from the left;
                                // 21-28 are bombs; any other count leaves the board as it is
  std::vector<Cell> webs;       // bugs with a full web
  int current = 0;              // the gun bug; 0 keeps the one there is
  std::optional<int> next;      // the next bug, shown in the slot; none: the slot is empty
  bool clearing_first = false;  // a clearing step on the next tick instead of the Gun phase
};

class LevelPlay {
 public:
  explicit LevelPlay(movie::RandomSource& random);
  ~LevelPlay();
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  // A new game: `score`, a plain gun bug and a plain next bug (hidden) of drawn colours.
  void start_game(int score = 0);
  // The gun put directly on the firing position of the line under the pointer.
  void place_gun(double u, double v);
  // A level starts: its board is generated (with its bombs and restored webs), the bar set from
  // `params.time`, and the board drops in; a clearing step follows. The score, the gun and its
  // bugs carry over from the level before.
  void start_level(const LevelParams& params);
  // Fixtures only: the board and the gun's bugs from `layout`, and the turn at the Gun phase
  // (or at a clearing step). The level's switches stay as `start_level` set them (the defaults
  // of LevelParams before any level).
  void set_layout(const Layout& layout);

  // One frame. The events of the frame are read from `events()` until the next tick.
  void tick(const PlayInput& in);
  const Events& events() const;
  // All the level holds from frame to frame (not the frame's events): equal on two frames when
  // the second changed nothing.
  const LevelState& state() const;

  // The level.
  const LevelParams& params() const;
  Phase phase() const;
  int phase_frame() const;      // frames into the current phase (Turn::frame_in_phase)
  const Turn& turn() const;     // the phase and how far its step has gone: the shot, the falls, the clearing
  const Board& board() const;   // `balls`: what the cells hold by the rules
  int fly_speed(Cell c) const;  // the speed of the bug of `c` in a won level's fly-off, in units a frame
  int bombs_left() const;       // bombs on the board when the level was won (for the carry)

  // The gun.
  int gun_pos() const;  // 1 to 281 on the track
  Aim target() const;   // follows the pointer, held while the button is down
  bool ready_to_shoot() const;
  bool gun_hidden() const;    // the next bug is flying into the gun
  int gun_fly_frame() const;  // 1 to 16 of that flight; 0 when none
  int current() const;        // the gun bug's code
  PumpGauge pump() const;
  bool mouseDowned() const;

  // The next-bug slot.
  int next_ball() const;
  bool next_shows() const;
  int next_fly_frame() const;  // 1 to 16 of its fly-in; 0 when it stands in the slot

  // The hint arrow, when one shows.
  std::optional<Hint> hint() const;
  bool needhint() const;

  // The bar and the score.
  double time() const;  // 0 to 192
  int score() const;
  bool level_complete() const;  // the bar is full; acted on at the next Gun phase
  bool lost() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace quelt::game
