/*
 * Paints one widget at a time with cairo and tells whether a widget's label has to be cut.
 * draw_widget passes over an empty box, saves the context and hands the widget to the painter of
 * its kind, which works from the box and the state flags alone; nothing is kept between calls.
 * Buttons, check boxes and list rows take the place of their label from label_room and set it
 * through label_text, while the text field lays out its own text. label_cut_short goes through the
 * same room and size as the drawing, so a change to either reaches both.
 */
#include "art/widget.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/paint.h"
#include "art/text.h"
#include "platform/movie/ui.h"

namespace quelt::art {

namespace {

using movie::Widget;

constexpr Rgb kLeaf = rgb(0x5fae3a);
constexpr Rgb kLeafDark = rgb(0x2f6b22);
constexpr Rgb kForest = rgb(0x183d1d);
constexpr Rgb kGold = rgb(0xf7c948);
constexpr Rgb kCream = rgb(0xfff6dc);
constexpr Rgb kBark = rgb(0x4a3220);
constexpr Rgb kGrey = rgb(0x8f968c);
// Below this size label_text stops shrinking and cuts the text; label_cut_short compares with the
// same value, so its answer follows the drawing.
constexpr double kSmallestLabel = 11;

// Where a label goes on its widget: from `x`, within `width`, at most at `size`, its line centred
// on the widget's middle.
struct LabelRoom {
  double x = 0, width = 0, size = 0;
};

// Nothing for a widget that carries no label, or has no room for one.
std::optional<LabelRoom> label_room(const Widget& w) {
  const movie::Rect& b = w.box;
  switch (w.kind) {
    case movie::WidgetKind::button: {
      // The inner min repeats the corner radius used in button(), so the text starts clear of the
      // rounding. A box 220 x 46 has radius 18 (19.32 capped), pad 14.4, room 191.2 wide and a
      // largest size of 21.16.
      const double pad = std::max(10.0, std::min(b.h * 0.42, 18.0) * 0.8);
      return LabelRoom{b.x + pad, b.w - 2 * pad, std::min(b.h * 0.46, 22.0)};
    }
    case movie::WidgetKind::check_box: {
      // The same side as the square drawn in check_box; change the two together, or the label runs
      // into the square or drifts from it.
      const double s = std::min(b.h, 28.0);
      if (w.label.empty() || b.w <= s + 8) return std::nullopt;
      return LabelRoom{b.x + s + 10, b.w - s - 10, std::min(b.h * 0.62, 19.0)};
    }
    case movie::WidgetKind::list_row: return LabelRoom{b.x + 10, b.w - 20, std::min(b.h * 0.7, 18.0)};
    default: return std::nullopt;
  }
}

// The label's size in its room: its largest while it fits, else the size that fits.
double label_size(cairo_t* cr, std::string_view text, const LabelRoom& room) {
  // Measured bold and unwrapped, as label_text sets it; another weight here would give a size that
  // does not fit when drawn.
  return fitting_size(cr, text, {room.size, true, movie::Align::left, -1}, room.width);
}

void label_text(cairo_t* cr, std::string_view text, const LabelRoom& room, double cy, Rgb colour, bool shadow,
                movie::Align align = movie::Align::left) {
  const double width = room.width, x = room.x;
  TextStyle style{label_size(cr, text, room), true, movie::Align::left, -1};
  if (style.size < kSmallestLabel) {  // no smaller than one can read: the end gives way instead
    style.size = kSmallestLabel;
    // A negative wrap width means no wrapping at all, so a room narrower than nothing is held at 0
    // to keep the one-line limit and its ellipsis in force.
    style.wrap_width = std::max(0.0, width);
    style.max_lines = 1;
  }
  Layout layout = make_layout(cr, text, style);
  const Extent e = extent(layout.get());
  double left = x;
  // Centres by the width of the finished layout, after any shrinking or cutting: a text 100 wide
  // in a room of 191.2 starts 45.6 in from the room's left.
  if (align == movie::Align::center) left = x + (width - e.w) / 2;
  const double top = cy - e.h / 2;
  if (shadow) {
    // Taking off e.x and e.y puts the logical rectangle's corner, not the layout's origin, at the
    // wanted place. The shadow goes down first, below the text by 7% of its size but at least 1
    // unit: 1.4 at size 20, 1 at size 11.
    cairo_move_to(cr, left - e.x, top - e.y + std::max(1.0, style.size * 0.07));
    set_colour(cr, rgb(0x0b2410), 0.55);
    pango_cairo_show_layout(cr, layout.get());
  }
  cairo_move_to(cr, left - e.x, top - e.y);
  set_colour(cr, colour);
  pango_cairo_show_layout(cr, layout.get());
}

void drop_shadow(cairo_t* cr, const movie::Rect& b, double r, double dy) {
  rounded_rect(cr, b.x, b.y + dy, b.w, b.h, r);
  set_colour(cr, rgb(0x081a0b), 0.35);
  cairo_fill(cr);
}

void button(cairo_t* cr, const Widget& w) {
  // A copy, because a pressed button moves down before its face is drawn.
  movie::Rect b = w.box;
  const double r = std::min(b.h * 0.42, 18.0);
  const bool live = w.enabled;
  const bool down = live && w.pressed;
  if (live && w.hover && !down) {
    // The wide faint ring comes before the narrow strong one, and both before the face, which
    // covers their middle. They reach 6 units out, within kWidgetMargin.
    for (double spread : {6.0, 3.5}) {
      rounded_rect(cr, b.x - spread, b.y - spread, b.w + 2 * spread, b.h + 2 * spread, r + spread);
      set_colour(cr, kGold, spread > 5 ? 0.25 : 0.55);
      cairo_fill(cr);
    }
  }
  // A pressed button loses its shadow and sinks 2 units, so it looks pushed in. The shadow has to
  // be decided before the box moves.
  if (!down) drop_shadow(cr, b, r, 3);
  if (down) b.y += 2;

  // Deep enough a green, and grey, that the cream label reads on every part of the face.
  Rgb top = live ? mix(kLeaf, kLeafDark, w.hover ? 0.3 : 0.5) : darken(kGrey, 0.2);
  Rgb bottom = live ? darken(kLeafDark, w.hover ? 0.05 : 0.2) : darken(kGrey, 0.45);
  // Pressed overrides the hover shades chosen above.
  if (down) {
    top = kLeafDark;
    bottom = darken(kLeafDark, 0.1);
  }
  rounded_rect(cr, b.x, b.y, b.w, b.h, r);
  {
    Pattern p = linear(0, b.y, 0, b.y + b.h);
    p.stop(0, top).stop(1, bottom);
    p.use(cr);
    fill_and_stroke(cr, {live ? kForest : darken(kGrey, 0.45), 2, 0.9});
  }
  // A soft gloss on the upper half.
  rounded_rect(cr, b.x + 3, b.y + 2.5, b.w - 6, b.h * 0.45, std::max(0.0, r - 3));
  {
    Pattern p = linear(0, b.y, 0, b.y + b.h * 0.5);
    p.stop(0, {1, 1, 1}, down ? 0.1 : 0.26).stop(1, {1, 1, 1}, 0.02);
    p.use(cr);
    cairo_fill(cr);
  }
  // label_room answers for every button, so the optional is read without a test; a button case
  // that returned nothing would need one here. The room comes from the unmoved box, which is
  // harmless since it gives no height: the sunken b.cy() carries the label down with the face.
  label_text(cr, w.label, *label_room(w), b.cy(), live ? kCream : lighten(kGrey, 0.7), live, movie::Align::center);
}

void check_box(cairo_t* cr, const Widget& w) {
  const movie::Rect& b = w.box;
  const double s = std::min(b.h, 28.0);
  const double x = b.x, y = b.cy() - s / 2;
  const bool live = w.enabled;
  if (live && w.hover) {
    // For a square of 28 the radius is 14 + 10.8 = 24.8, so the glow ends 10.8 units outside the
    // square, inside the margin of 12.
    const double r = s / 2 + kWidgetMargin * 0.9;
    cairo_arc(cr, x + s / 2, y + s / 2, r, 0, 2 * M_PI);
    glow(cr, x + s / 2, y + s / 2, r, kGold, 0.55);
  }
  drop_shadow(cr, {x, y, s, s}, s * 0.25, 2);
  rounded_rect(cr, x, y, s, s, s * 0.25);
  Pattern p = linear(0, y, 0, y + s);
  p.stop(0, live ? kCream : lighten(kGrey, 0.5)).stop(1, live ? rgb(0xe9dcb5) : lighten(kGrey, 0.2));
  p.use(cr);
  fill_and_stroke(cr, {live ? (w.pressed ? kGold : kLeafDark) : kGrey, 2.2});
  if (w.checked) {
    // The tick is set in fractions of the side, so it scales with the square: at 28 it runs from
    // (6.2, 14.6) down to (12, 20.7) and up to (22.4, 7.3), with a pen of about 4.5.
    cairo_move_to(cr, x + s * 0.22, y + s * 0.52);
    cairo_line_to(cr, x + s * 0.43, y + s * 0.74);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, {live ? kLeafDark : darken(kGrey, 0.2), s * 0.16});
  }
  if (const std::optional<LabelRoom> room = label_room(w))
    label_text(cr, w.label, *room, b.cy(), live ? (w.hover ? rgb(0xfff2b0) : kCream) : lighten(kGrey, 0.4), true);
}

void slider(cairo_t* cr, const Widget& w) {
  const movie::Rect& b = w.box;
  const bool live = w.enabled;
  // A value outside 0 to 1 would put the knob off the track.
  const double v = std::clamp(w.value, 0.0, 1.0);
  const double th = std::clamp(b.h * 0.3, 6.0, 12.0);
  const double ty = b.cy() - th / 2;
  rounded_rect(cr, b.x, ty, b.w, th, th / 2);
  set_colour(cr, rgb(0x10260f), 0.55);
  fill_and_stroke(cr, {kForest, 1.5, 0.8});
  // The knob's centre travels the full width of the box: value 0.25 on a track 200 wide stands 50
  // from the left.
  const double kx = b.x + v * b.w;
  if (kx > b.x + 1) {
    rounded_rect(cr, b.x + 1.5, ty + 1.5, kx - b.x - 1.5, th - 3, (th - 3) / 2);
    // The gradient spans the whole track, not the filled part, so a given spot keeps its colour
    // and gold shows as the value nears its top.
    Pattern p = linear(b.x, 0, b.x + b.w, 0);
    p.stop(0, live ? kLeaf : kGrey).stop(1, live ? kGold : lighten(kGrey, 0.3));
    p.use(cr);
    cairo_fill(cr);
  }
  // The knob is a little round shell as wide as the thumb the pointer takes; at either end of
  // the travel it stands half beyond it, so its glow and shadow keep within the widget's margin.
  const double kr = std::min(movie::Ui::kSliderThumbWidth / 2, b.h / 2) * (live && w.pressed ? 1.05 : 1.0);
  if (live && (w.hover || w.pressed)) {
    cairo_arc(cr, kx, b.cy(), kWidgetMargin, 0, 2 * M_PI);
    glow(cr, kx, b.cy(), kWidgetMargin, kGold, 0.6);
  }
  cairo_arc(cr, kx, b.cy() + 1.5, kr, 0, 2 * M_PI);
  set_colour(cr, rgb(0x081a0b), 0.35);
  cairo_fill(cr);
  cairo_arc(cr, kx, b.cy(), kr, 0, 2 * M_PI);
  // The inner circle sits up and to the left of the knob's centre, which puts the highlight there
  // and the dark shade at the rim.
  Pattern p = radial(kx - kr * 0.35, b.cy() - kr * 0.4, kr * 0.1, kx, b.cy(), kr);
  const Rgb knob = live ? rgb(0xe53935) : kGrey;
  p.stop(0, lighten(knob, 0.6)).stop(0.5, knob).stop(1, darken(knob, 0.35));
  p.use(cr);
  const Rgb edge = darken(knob, 0.6);
  fill_and_stroke(cr, {edge, 1.6});
  // A seam down the middle and a spot on either side make the shell; both follow kr, so they grow
  // with the pressed knob.
  cairo_move_to(cr, kx, b.cy() - kr + 2);
  cairo_line_to(cr, kx, b.cy() + kr - 1);
  stroke(cr, {edge, 1.2});
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, kx + s * kr * 0.42, b.cy() + kr * 0.15, kr * 0.16, 0, 2 * M_PI);
    set_colour(cr, rgb(0x1d1420), 0.85);
    cairo_fill(cr);
  }
}

void text_field(cairo_t* cr, const Widget& w) {
  const movie::Rect& b = w.box;
  // For a text field, checked means that it has the focus. A disabled field shows neither the ring
  // nor the caret, even when checked.
  const bool focused = w.checked && w.enabled;
  const double r = std::min(8.0, b.h / 2);
  if (focused) {
    rounded_rect(cr, b.x - 3, b.y - 3, b.w + 6, b.h + 6, r + 3);
    stroke(cr, {kGold, 3, 0.75});
  }
  rounded_rect(cr, b.x, b.y, b.w, b.h, r);
  set_colour(cr, w.enabled ? kCream : lighten(kGrey, 0.5));
  fill_and_stroke(cr, {kLeafDark, 2});
  {
    // Inner shadow along the top edge: the field reads as sunk into the panel.
    Saved keep(cr);
    rounded_rect(cr, b.x, b.y, b.w, b.h, r);
    // cairo_clip can only narrow the region in force, so this clip is kept to its own block, apart
    // from the one set for the text below.
    cairo_clip(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, 6);
    Pattern p = linear(0, b.y, 0, b.y + 6);
    p.stop(0, kBark, 0.28).stop(1, kBark, 0);
    p.use(cr);
    cairo_fill(cr);
  }
  const double pad = 8;
  const double inner = b.w - 2 * pad;
  Saved keep(cr);
  // One unit wider than the text's room on each side, so glyph edges are not shaved; text scrolled
  // out to the left is cut here.
  cairo_rectangle(cr, b.x + pad - 1, b.y, inner + 2, b.h);
  cairo_clip(cr);
  // Unlike a label, the text keeps its size however long it is; it is shifted instead of shrunk.
  TextStyle style{std::min(b.h * 0.56, 22.0), false, movie::Align::left, -1};
  Layout layout = make_layout(cr, w.label, style);
  const Extent e = extent(layout.get());
  // A long name shows its end, where the caret is.
  const double shift = std::max(0.0, e.w + 3 - inner);
  // In a field 200 wide the room is 184. Text 220 wide shifts by 39, so the caret stands 190.5
  // from the field's left, just inside the room's end at 192; the 3 units in the shift are kept
  // for it. Text that fits is not shifted.
  const double x = b.x + pad - shift;
  cairo_move_to(cr, x - e.x, b.cy() - e.h / 2 - e.y);
  set_colour(cr, kBark);
  pango_cairo_show_layout(cr, layout.get());
  if (focused) {
    const double cx = x + e.w + 1.5;
    cairo_move_to(cr, cx, b.cy() - style.size * 0.62);
    cairo_line_to(cr, cx, b.cy() + style.size * 0.62);
    stroke(cr, {kLeafDark, 2});
  }
}

void list_row(cairo_t* cr, const Widget& w) {
  const movie::Rect& b = w.box;
  const bool live = w.enabled;
  // Selection comes before hover and press, and a disabled row that is checked still shows its
  // gold bar.
  if (w.checked) {
    rounded_rect(cr, b.x, b.y + 0.5, b.w, b.h - 1, std::min(6.0, b.h / 2));
    Pattern p = linear(0, b.y, 0, b.y + b.h);
    p.stop(0, lighten(kGold, 0.25)).stop(1, rgb(0xe0a92a));
    p.use(cr);
    fill_and_stroke(cr, {rgb(0x9a6a10), 1.2, 0.8});
  } else if (live && (w.hover || w.pressed)) {
    rounded_rect(cr, b.x, b.y + 0.5, b.w, b.h - 1, std::min(6.0, b.h / 2));
    set_colour(cr, {1, 1, 1}, w.pressed ? 0.28 : 0.16);
    cairo_fill(cr);
  }
  const Rgb ink = w.checked ? kBark : (live ? kCream : lighten(kGrey, 0.3));
  // The dark ink on gold goes without the shadow, which is there to lift light ink off a dark
  // ground. As with buttons, label_room answers for every list row.
  label_text(cr, w.label, *label_room(w), b.cy(), ink, !w.checked);
}

void scroll_bar(cairo_t* cr, const Widget& w) {
  const movie::Rect& b = w.box;
  const bool live = w.enabled;
  rounded_rect(cr, b.x, b.y, b.w, b.h, b.w / 2);
  set_colour(cr, rgb(0x10260f), 0.45);
  fill_and_stroke(cr, {kForest, 1.2, 0.7});
  // The thumb's top and length are stage positions; keep it inside its track.
  const double len = std::clamp(w.extent, std::min(b.w, b.h), b.h);
  // len is at most b.h, so the upper bound cannot fall below the lower one, which std::clamp
  // requires. On a track from 100 to 300, a thumb of 50 asked for at 290 is held at 250.
  const double top = std::clamp(w.value, b.y, b.y + b.h - len);
  const double inset = std::min(2.0, b.w / 6);
  rounded_rect(cr, b.x + inset, top + inset, b.w - 2 * inset, len - 2 * inset, (b.w - 2 * inset) / 2);
  Pattern p = linear(b.x, 0, b.x + b.w, 0);
  // Disabled comes first, then pressed, then hover, so a thumb being dragged stays gold while the
  // pointer is over it.
  const Rgb c = !live ? kGrey : (w.pressed ? kGold : (w.hover ? lighten(kLeaf, 0.3) : kLeaf));
  p.stop(0, lighten(c, 0.3)).stop(1, darken(c, 0.2));
  p.use(cr);
  fill_and_stroke(cr, {kForest, 1.2, 0.8});
}

}  // namespace

// Answers false for kinds that label_room gives no room, the text field among them, though its
// text may run out of view.
bool label_cut_short(const movie::Widget& w) {
  const std::optional<LabelRoom> room = label_room(w);
  if (!room || w.label.empty()) return false;
  // Nothing is drawn: the single pixel is there because measuring text takes a cairo context.
  // Sizes are in user units, so the plain scale here serves for the stage as well.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  const bool cut = label_size(cr, w.label, *room) < kSmallestLabel;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return cut;
}

void draw_widget(cairo_t* cr, const movie::Widget& w) {
  // The painters divide the box into radii, insets and clamp bounds that need a positive width and
  // height.
  if (w.box.w <= 0 || w.box.h <= 0) return;
  Saved keep(cr);
  switch (w.kind) {
    case movie::WidgetKind::button: button(cr, w); break;
    case movie::WidgetKind::check_box: check_box(cr, w); break;
    case movie::WidgetKind::slider: slider(cr, w); break;
    case movie::WidgetKind::text_field: text_field(cr, w); break;
    case movie::WidgetKind::list_row: list_row(cr, w); break;
    case movie::WidgetKind::scroll_bar: scroll_bar(cr, w); break;
  }
}

}  // namespace quelt::art
