/*
 * Merges pointer, keys and pad into one aiming point and one shoot button. Keys step an aim round
 * the board's entries; that aim is turned back into a point, which stands in for the pointer until
 * the pointer moves.
 */
#include "board/hands.h"

namespace quelt::board {

namespace {

using movie::Key;

constexpr movie::Keys kClockwise{Key::right, Key::pad_right};
constexpr movie::Keys kAnticlockwise{Key::left, Key::pad_left};
constexpr movie::Keys kAcross{Key::up, Key::down, Key::pad_up, Key::pad_down};

// Where an entry stands on the ring, clockwise from the top side's first line.
int ring_index(Aim a, int n) {
  switch (a.side) {
    case Side::top: return a.line;
    case Side::right: return n + a.line;
    case Side::bottom: return 3 * n - 1 - a.line;
    case Side::left: return 4 * n - 1 - a.line;
  }
  return 0;
}

Aim entry_at(int index, int n) {
  const int side = index / n, k = index % n;
  switch (side) {
    case 0: return {Side::top, k};
    case 1: return {Side::right, k};
    case 2: return {Side::bottom, n - 1 - k};
    default: return {Side::left, n - 1 - k};
  }
}

}  // namespace

Aim step_round(Aim a, int n, int by) {
  const int count = 4 * n;
  return entry_at(((ring_index(a, n) + by) % count + count) % count, n);
}

Aim opposite(Aim a) {
  switch (a.side) {
    case Side::left: return {Side::right, a.line};
    case Side::right: return {Side::left, a.line};
    case Side::top: return {Side::bottom, a.line};
    case Side::bottom: return {Side::top, a.line};
  }
  return a;
}

void Hands::frame(const movie::MovieRuntime& rt, bool pointer_moved, Point pointer, Aim current, bool steer) {
  if (pointer_moved) keyed_ = false;
  const int by = (rt.acts_any(kClockwise) ? 1 : 0) - (rt.acts_any(kAnticlockwise) ? 1 : 0);
  const bool across = rt.acts_any(kAcross);
  if (steer && (by != 0 || across)) {
    // The first key after the pointer starts from the present target, so the aim moves on from
    // there and not from an old keyed one.
    if (!keyed_) aim_ = current;
    keyed_ = true;
    aim_ = step_round(aim_, n_, by);
    if (across) aim_ = opposite(aim_);
  }
  point_ = keyed_ ? aim_point(aim_, n_, cell_) : pointer;

  const movie::Input& in = rt.input();
  const movie::Keys shoot{shoot_, Key::pad_a};
  const bool keys_held = in.held.any_of(shoot);
  // With the mouse alone, its button's own press, release and hold, as they came.
  held_ = in.left_down || keys_held;
  pressed_ = in.left_pressed || in.pressed.any_of(shoot);
  // A release counts only once nothing holds the shot: letting go of the mouse button while a
  // shoot key is down gives none, nor does lifting a key while the button is down. This needs
  // `held_` already set for this frame.
  released_ = (in.left_released && !keys_held) || (in.lifted.any_of(shoot) && !held_);
}

}  // namespace quelt::board
