#pragma once
// What the movie sees of the player's hands on one frame.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quelt::movie {

// The keys the game answers, and the gamepad's buttons beside them: the pad's d-pad and its left
// stick are one set of four directions.
enum class Key {
  escape,
  space,
  enter,
  backspace,
  left,
  right,
  up,
  down,
  tab,
  h,
  z,
  f4,
  f11,
  pad_a,
  pad_b,
  pad_x,
  pad_y,
  pad_start,
  pad_left,
  pad_right,
  pad_up,
  pad_down,
  other,
};
inline constexpr int kKeyCount = static_cast<int>(Key::other) + 1;

// A set of keys.
class Keys {
 public:
  constexpr Keys() = default;
  constexpr Keys(std::initializer_list<Key> keys) {
    for (Key k : keys) add(k);
  }
  constexpr bool has(Key k) const { return (bits_ & bit(k)) != 0; }
  constexpr bool any() const { return bits_ != 0; }
  constexpr bool any_of(Keys some) const { return (bits_ & some.bits_) != 0; }
  constexpr void add(Key k) { bits_ |= bit(k); }
  constexpr void remove(Key k) { bits_ &= ~bit(k); }
  constexpr void clear() { bits_ = 0; }
  constexpr bool operator==(const Keys&) const = default;

 private:
  static constexpr uint32_t bit(Key k) { return uint32_t{1} << static_cast<int>(k); }
  uint32_t bits_ = 0;
};
static_assert(kKeyCount <= 32);

struct Input {
  double mouse_x = 0;          // stage units, 0..800
  double mouse_y = 0;          // stage units, 0..600
  bool left_down = false;      // the left button is held
  bool left_pressed = false;   // it went down since the last frame
  bool left_released = false;  // it went up since the last frame
  int wheel = 0;               // wheel steps since the last frame, away from the player positive
  // The keys that went down and the UTF-8 text typed since the last frame, in the order they
  // came, the platform's own repeats of a held key among them: typing "Annx", Backspace, "a"
  // within one frame leaves "Anna" in a text field.
  using Stroke = std::variant<Key, std::string>;
  std::vector<Stroke> strokes;
  // The keys and pad buttons held now, those that went down since the last frame (once a press,
  // whatever the platform repeats) and those that went up. A key pressed and let go within one
  // frame is in `pressed` and `lifted` and not held.
  Keys held, pressed, lifted;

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
