#pragma once
// What the movie sees of the player's hands on one frame.

#include <string>
#include <variant>
#include <vector>

namespace quelt::movie {

enum class Key { escape, space, enter, backspace, left, right, up, down, f4, f11, other };

struct Input {
  double mouse_x = 0;          // stage units, 0..800
  double mouse_y = 0;          // stage units, 0..600
  bool left_down = false;      // the left button is held
  bool left_pressed = false;   // it went down since the last frame
  bool left_released = false;  // it went up since the last frame
  int wheel = 0;               // wheel steps since the last frame, away from the player positive
  // The keys that went down and the UTF-8 text typed since the last frame, in the order they
  // came: typing "Annx", Backspace, "a" within one frame leaves "Anna" in a text field.
  using Stroke = std::variant<Key, std::string>;
  std::vector<Stroke> strokes;

  bool operator==(const Input&) const = default;

  void press(Key k) { strokes.emplace_back(k); }
  void type(std::string text) { strokes.emplace_back(std::move(text)); }
  bool key(Key k) const {
    for (const Stroke& s : strokes)
      if (const Key* x = std::get_if<Key>(&s); x && *x == k) return true;
    return false;
  }
  bool any_key() const {
    for (const Stroke& s : strokes)
      if (std::holds_alternative<Key>(s)) return true;
    return false;
  }
};

}  // namespace quelt::movie
