#pragma once
// What the movie sees of the player's hands on one frame.

#include <string>
#include <vector>

namespace quelt::movie {

enum class Key { escape, space, enter, backspace, left, right, up, down, f4, f11, other };

struct Input {
  double mouse_x = 0;  // stage units, 0..800
  double mouse_y = 0;  // stage units, 0..600
  bool left_down = false;      // the left button is held
  bool left_pressed = false;   // it went down since the last frame
  bool left_released = false;  // it went up since the last frame
  int wheel = 0;               // wheel steps since the last frame, away from the player positive
  std::vector<Key> keys;       // keys that went down since the last frame
  std::string text;            // UTF-8 text typed since the last frame

  bool operator==(const Input&) const = default;

  bool key(Key k) const {
    for (Key x : keys)
      if (x == k) return true;
    return false;
  }
};

}  // namespace quelt::movie
