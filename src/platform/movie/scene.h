#pragma once
// What is visible on one frame, described without pixels: render/ draws it, tests read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quelt::movie {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  bool operator==(const Rect&) const = default;
};

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

// A picture drawn by art/: `art` names the kind ("bug", "tile", "web", "background", ...), `code`
// and `state` choose among its variants (a bug code, a web state, a picture number). The picture
// fills `box` and is turned by `rotation` degrees about the box's centre.
struct Sprite {
  std::string art;
  int code = 0;
  int state = 0;
  Rect box;
  double rotation = 0;
  double alpha = 1;
  bool operator==(const Sprite&) const = default;
};

enum class Align { left, center, right };

struct Text {
  std::string text;  // UTF-8
  Rect box;          // wrapped to the box's width when `wrap` is set
  double size = 16;  // font size in stage units
  Color color{255, 255, 255, 255};
  Align align = Align::left;
  bool bold = false;
  bool wrap = false;
  // Above 0 (and without `wrap`): the text is shown whole in its box. It keeps `size` while it
  // fits on one line, shrinks to fit down to `min_size`, and beyond that wraps at `min_size`
  // within the box's width; lines beyond the box's height end in an ellipsis.
  double min_size = 0;
  bool operator==(const Text&) const = default;
};

// A plain shape: a filled and/or outlined rounded rectangle (radius 0: square corners).
struct Shape {
  Rect box;
  Color fill{0, 0, 0, 0};
  Color stroke{0, 0, 0, 0};
  double stroke_width = 0;
  double radius = 0;
  bool operator==(const Shape&) const = default;
};

enum class WidgetKind { button, check_box, slider, text_field, list_row, scroll_bar };

// A widget as the player sees it this frame; emitted by the same call that hit-tests it.
struct Widget {
  WidgetKind kind = WidgetKind::button;
  std::string label;  // UTF-8; the field's text for a text field
  Rect box;
  bool enabled = true;
  bool hover = false;
  bool pressed = false;
  bool checked = false;  // check box ticked, list row selected, text field focused
  bool focused = false;  // the focus of the keys and the pad is on it, and shows
  double value = 0;      // slider position 0..1, scroll thumb: top in stage units
  double extent = 0;     // scroll thumb: length in stage units
  bool operator==(const Widget&) const = default;
};

using Item = std::variant<Sprite, Text, Shape, Widget>;

// One-line pictures and texts; what they leave out keeps its default.
Sprite sprite(std::string art, int code, Rect box, int state = 0, double rotation = 0, double alpha = 1);
Text text(std::string text, Rect box, double size, Align align = Align::left, bool bold = false);

struct Scene {
  std::vector<Item> items;  // back to front

  // Out of line: inlined into every caller, GCC 12's -O3 raises a false -Wrestrict on the
  // string moves.
  void add(Item item);
  void clear() { items.clear(); }
  bool operator==(const Scene&) const = default;
};

// The button a player would press for `label`: the visible, enabled button or check box so
// labelled, the topmost when there are several; null when there is none.
const Widget* find_button(const Scene& scene, std::string_view label);

}  // namespace quelt::movie
