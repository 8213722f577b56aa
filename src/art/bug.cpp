/*
 * Turns a bug's code into a kind and colour, then paints that bug in a 100 x 100 square, seen from
 * above with its head at the top. Bombs have a painter of their own; the rest share one beetle,
 * whose proportions and colours are settled once in a small struct and then read by each painting
 * stage. The stages run from the ground up, and each relies on later ones to cover its rough ends.
 * Shell details are placed from the body's centre and radii, while legs, head and horn stand at
 * fixed points, so a change of body size must still cover their roots.
 */
#include "art/bug.h"

#include <cmath>

#include "art/palette.h"

namespace quelt::art {

namespace {

constexpr Rgb kLegInk = rgb(0x2a1c18);
constexpr Rgb kSteel = rgb(0xb9c3cf);

// Proportions of one bug body; the strong bug's shell is bigger.
struct Body {
  // The plain shell spans 22 to 78 across and 28 to 92 down. The numbers are repeated in marked,
  // which measures other shells against them.
  double cx = 50, cy = 60, rx = 28, ry = 32;
};

void legs(cairo_t* cr, double width) {
  Saved keep(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (double s : {-1.0, 1.0}) {
    // Each row is hip, knee and foot as x, y pairs. The x values are distances from the centre
    // line at 50, mirrored by s, while y is absolute: the front foot's 38 puts the feet at x = 12
    // and x = 88.
    const double legs_xy[3][6] = {
        {18, 44, 33, 36, 38, 23},  // front: out and forward
        {24, 60, 39, 58, 46, 65},  // middle: out
        {20, 76, 33, 85, 37, 96},  // rear: out and back
    };
    for (const auto& l : legs_xy) {
      cairo_move_to(cr, 50 + s * l[0], l[1]);
      cairo_line_to(cr, 50 + s * l[2], l[3]);
      cairo_line_to(cr, 50 + s * l[4], l[5]);
    }
  }
  stroke(cr, {kLegInk, width});
}

void antennae(cairo_t* cr, Rgb tip) {
  Saved keep(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + s * 4, 16);
    cairo_curve_to(cr, 50 + s * 6, 8, 50 + s * 12, 5, 50 + s * 18, 5);
  }
  // The stalks are stroked before the tips are drawn, so the tips cover their ends.
  stroke(cr, {kLegInk, 2.6});
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, 50 + s * 18, 5, 3.2, 0, 2 * M_PI);
    set_colour(cr, tip);
    fill_and_stroke(cr, {kLegInk, 1.2});
  }
}

void eyes(cairo_t* cr, Rgb white, Rgb pupil) {
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, 50 + s * 6.5, 20, 4.6, 0, 2 * M_PI);
    set_colour(cr, white);
    cairo_fill(cr);
    cairo_arc(cr, 50 + s * 6.0, 18.6, 2.7, 0, 2 * M_PI);
    set_colour(cr, pupil);
    cairo_fill(cr);
    // The offset of -1.1 is not multiplied by s: both highlights sit to the left of their pupils,
    // as if lit from one side, while the rest of the eye is mirrored.
    cairo_arc(cr, 50 + s * 6.0 - 1.1, 17.4, 1.1, 0, 2 * M_PI);
    set_colour(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

void head(cairo_t* cr, Rgb colour) {
  ellipse(cr, 50, 23, 14, 11);
  Pattern p = radial(46, 18, 1, 50, 23, 15);
  p.stop(0, lighten(colour, 0.35)).stop(1, colour);
  p.use(cr);
  cairo_fill(cr);
}

void shell_fill(cairo_t* cr, const Body& b, const Hue& h) {
  ellipse(cr, b.cx, b.cy, b.rx, b.ry);
  // The outer radius, 1.15 times ry, is larger than either radius of the shell, so the rim stops a
  // little short of the full dark colour. For the plain body it is 36.8 against 32.
  Pattern p = radial(b.cx - 10, b.cy - 16, 3, b.cx, b.cy, b.ry * 1.15);
  p.stop(0, h.light).stop(0.42, h.base).stop(1, h.dark);
  p.use(cr);
  cairo_fill(cr);
}

void rainbow_fill(cairo_t* cr, const Body& b) {
  ellipse(cr, b.cx, b.cy, b.rx, b.ry);
  {
    Pattern p = linear(b.cx - b.rx, b.cy - b.ry, b.cx + b.rx, b.cy + b.ry);
    const Rgb bands[] = {rgb(0xff4d6d), rgb(0xffa53d), rgb(0xffe66d), rgb(0x6de38a),
                         rgb(0x4dd6ff), rgb(0x7a7dff), rgb(0xd46dff)};
    // Seven bands need six equal steps, from 0 to 1. The divisor must stay a floating-point
    // number, as integer division would put the first six stops at 0.
    for (int i = 0; i < 7; ++i) p.stop(i / 6.0, bands[i]);
    p.use(cr);
    // The path is kept because the shading below fills the same ellipse again.
    cairo_fill_preserve(cr);
  }
  Pattern shade = radial(b.cx - 8, b.cy - 14, 2, b.cx, b.cy, b.ry * 1.15);
  // The shading is clear at the halfway stop, so the bands show at full strength there, between
  // the pale highlight and the dark rim.
  shade.stop(0, {1, 1, 1}, 0.55).stop(0.5, {1, 1, 1}, 0).stop(1, rgb(0x301040), 0.45);
  shade.use(cr);
  cairo_fill(cr);
}

// The two wing cases' seam and the shoulder plate that make it read as a beetle.
void seam_and_plate(cairo_t* cr, const Body& b, Rgb plate) {
  cairo_move_to(cr, b.cx, b.cy - b.ry + 10);
  cairo_line_to(cr, b.cx, b.cy + b.ry - 1);
  stroke(cr, {kLegInk, 1.8, 0.45});
  // The plate goes over the seam and hides its upper end: on the plain body the seam starts at y =
  // 38 and the plate reaches down to 41.5.
  ellipse(cr, b.cx, b.cy - b.ry + 5, b.rx * 0.62, 8.5);
  Pattern p = linear(0, b.cy - b.ry - 4, 0, b.cy - b.ry + 13);
  p.stop(0, lighten(plate, 0.3)).stop(1, plate);
  p.use(cr);
  cairo_fill(cr);
}

void shine(cairo_t* cr, const Body& b) {
  {
    // The turn and squeeze apply to the large highlight only; the small dot after this block is
    // placed in the square's own coordinates.
    Saved keep(cr);
    cairo_translate(cr, b.cx - b.rx * 0.42, b.cy - b.ry * 0.38);
    cairo_rotate(cr, 0.35);
    cairo_scale(cr, 0.62, 1.0);
    cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
    Pattern p = radial(0, -2, 0, 0, 0, 11);
    p.stop(0, {1, 1, 1}, 0.85).stop(0.5, {1, 1, 1}, 0.35).stop(1, {1, 1, 1}, 0);
    p.use(cr);
    cairo_fill(cr);
  }
  cairo_arc(cr, b.cx + b.rx * 0.45, b.cy + b.ry * 0.42, 2.2, 0, 2 * M_PI);
  set_colour(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void outline(cairo_t* cr, const Body& b, Rgb ink, double width) {
  ellipse(cr, b.cx, b.cy, b.rx, b.ry);
  stroke(cr, {ink, width, 0.9});
}

void marked(cairo_t* cr, const Body& b, int colour, Rgb ink, double alpha) {
  Saved keep(cr);
  ellipse(cr, b.cx, b.cy, b.rx, b.ry);
  // Markings may be larger than the shell; the clip trims them to it and ends with keep.
  cairo_clip(cr);
  // Markings are drawn for the plain body and follow a bigger shell.
  cairo_translate(cr, b.cx, b.cy);
  // Transforms act on the drawing in reverse order: the plain body's centre (50, 60) goes to the
  // origin, is scaled, then moves to this body's centre. For the strong shell, x = 78 on the plain
  // rim becomes 50 + 28 * 32 / 28 = 82, its own rim. The 28 and 32 must match the defaults of
  // Body.
  cairo_scale(cr, b.rx / 28, b.ry / 32);
  cairo_translate(cr, -50, -60);
  draw_marking(cr, colour, ink, alpha);
}

void armour(cairo_t* cr, const Body& b) {
  ellipse(cr, b.cx, b.cy, b.rx - 2, b.ry - 2);
  Pattern p = linear(b.cx - b.rx, b.cy - b.ry, b.cx + b.rx, b.cy + b.ry);
  p.stop(0, rgb(0xf4f7fa)).stop(0.5, kSteel).stop(1, rgb(0x5d6775));
  p.use(cr);
  // Half the width less the inset of 2 leaves the band 0.75 outside the shell. The strong bug's
  // outline, 1.6 wide and drawn later, covers that edge.
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten rivets stand 36 degrees apart, starting half a step in: 18, 54, 90 and so on. One falls
    // on the centre line at the top and one at the bottom, and none directly at the sides.
    const double a = i * 2 * M_PI / 10 + M_PI / 10;
    const double x = b.cx + (b.rx - 2) * std::cos(a), y = b.cy + (b.ry - 2) * std::sin(a);
    cairo_arc(cr, x, y, 1.7, 0, 2 * M_PI);
    set_colour(cr, rgb(0x4a525e));
    cairo_fill(cr);
    cairo_arc(cr, x - 0.5, y - 0.5, 0.7, 0, 2 * M_PI);
    set_colour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
  // A plate across the back.
  cairo_move_to(cr, b.cx - b.rx + 4, b.cy + 6);
  cairo_curve_to(cr, b.cx - 10, b.cy + 12, b.cx + 10, b.cy + 12, b.cx + b.rx - 4, b.cy + 6);
  stroke(cr, {rgb(0x4a525e), 2, 0.55});
}

void horn(cairo_t* cr) {
  // The base at y = 18 lies within the head's ellipse, so the horn has to be drawn before the head
  // for its lower edge to be hidden.
  cairo_move_to(cr, 44, 18);
  cairo_curve_to(cr, 45, 10, 48, 4, 50, 0.5);
  cairo_curve_to(cr, 52, 4, 55, 10, 56, 18);
  cairo_close_path(cr);
  Pattern p = linear(44, 0, 56, 0);
  p.stop(0, rgb(0x8a8f99)).stop(0.45, rgb(0xe9ecf1)).stop(1, rgb(0x4a4e57));
  p.use(cr);
  fill_and_stroke(cr, {kLegInk, 1.2});
}

void shoulder_spikes(cairo_t* cr, const Body& b) {
  for (double s : {-1.0, 1.0}) {
    // At 0.45 ry above the centre the plain shell is 28 * sqrt(1 - 0.45 * 0.45), about 25, wide on
    // each side. That equals rx - 3, so the spikes are rooted on its rim.
    const double x = b.cx + s * (b.rx - 3), y = b.cy - b.ry * 0.45;
    cairo_move_to(cr, x, y - 5);
    cairo_line_to(cr, x + s * 9, y - 8);
    cairo_line_to(cr, x, y + 5);
    cairo_close_path(cr);
  }
  set_colour(cr, rgb(0xc9ced6));
  fill_and_stroke(cr, {kLegInk, 1});
}

// Glowing cracks of the destroying bug, in `hot` (red, or the colour of the bug it hit).
void embers(cairo_t* cr, Rgb hot) {
  Saved keep(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double cracks[][8] = {
      {40, 42, 34, 54, 40, 60, 33, 74}, {60, 42, 66, 54, 60, 60, 67, 74}, {44, 80, 50, 72, 56, 80, 50, 88}};
  // The wide, faint pen must come first: it makes the glow, and the thin, lighter line is laid
  // over it.
  for (const Pen& pen : {Pen{hot, 5, 0.45}, Pen{lighten(hot, 0.6), 2}}) {
    for (const auto& c : cracks) {
      cairo_move_to(cr, c[0], c[1]);
      for (int i = 2; i < 8; i += 2) cairo_line_to(cr, c[i], c[i + 1]);
    }
    stroke(cr, pen);
  }
}

void sparkle(cairo_t* cr, double x, double y, double r) {
  star(cr, x, y, r, r * 0.28, 4);
  set_colour(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
}

// A soft shade under the bug, the same from every side, so it stands off any ground.
void ground_shade(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Saved keep(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The shade is even out to 0.55 of its radius and then fades to nothing at the edge of the unit
  // circle, which the scale has stretched to rx by ry.
  Pattern p = radial(0, 0, 0.55, 0, 0, 1);
  p.stop(0, rgb(0x0a0806), 0.45).stop(1, rgb(0x0a0806), 0);
  p.use(cr);
  cairo_fill(cr);
}

void lit_glow(cairo_t* cr, Rgb c) {
  // The whole square is the area to paint; the glow's radius of 52 would reach slightly beyond it.
  cairo_rectangle(cr, 0, 0, 100, 100);
  glow(cr, 50, 56, 52, lighten(c, 0.35), 0.95);
}

// What a bug's kind decides of its beetle: the strong ones are broader and armoured, the
// destroying ones (flying or landed) dark and horned.
struct Beetle {
  explicit Beetle(const BugKind& kind)
      : k(kind),
        strong(k.type == BugType::strong || k.type == BugType::strong_universal),
        dark(k.type == BugType::destroying || k.type == BugType::landed),
        h(hue(k.type == BugType::rainbow || dark ? 0 : k.colour)) {
    if (strong) b = {50, 60, 32, 34};
  }
  bool is(BugType type) const { return k.type == type; }

  // Only a reference is kept, so the BugKind must outlive the Beetle; a temporary passed to the
  // constructor would leave it dangling.
  const BugKind& k;
  const bool strong, dark;
  const Hue& h;
  Body b;
};

// Under the beetle: the glow of a lit bug or its shadow, and the signal of a landed one.
void beetle_ground(cairo_t* cr, const Beetle& bug, bool lit) {
  // A lit bug gets the glow instead of the shadow. The landed signal is added over whichever of
  // the two was painted.
  if (lit) lit_glow(cr, bug.is(BugType::rainbow) || bug.dark ? rgb(0xfff2a0) : bug.h.base);
  else ground_shade(cr, bug.b.cx, bug.b.cy + 1, bug.b.rx + 9, bug.b.ry + 8);
  if (bug.is(BugType::landed)) {
    cairo_rectangle(cr, 0, 0, 100, 100);
    glow(cr, 50, 58, 50, hue(bug.k.colour).signal, 0.8);
  }
}

void beetle_head(cairo_t* cr, const Beetle& bug) {
  // All of this comes before the shell, which hides the inner ends of the legs: the front hips, 18
  // from the centre line at y = 44, lie inside the shell's half-width of about 24 there.
  legs(cr, bug.strong ? 5.2 : 4.4);
  antennae(cr, bug.dark ? rgb(0xff5a36) : bug.h.light);
  if (bug.dark) horn(cr);
  head(cr, bug.dark ? rgb(0x1c1a20) : rgb(0x2f2433));
  eyes(cr, bug.dark ? rgb(0xffd0c0) : rgb(0xffffff), bug.dark ? rgb(0xc0140c) : rgb(0x1a1020));
}

// The shell's colour and the mark on it.
void beetle_shell(cairo_t* cr, const Beetle& bug) {
  // The landed destroying bug takes on a dark shade of the colour it hit.
  const Rgb tint = bug.is(BugType::landed) ? mix(rgb(0x3c3744), hue(bug.k.colour).base, 0.4) : rgb(0x3c3744);
  // The last two fields can stay empty because this hue goes only to shell_fill, which reads
  // light, base and dark.
  const Hue dark_hue{tint, lighten(tint, 0.3), darken(tint, 0.7), {}, {}};
  if (bug.is(BugType::rainbow)) rainbow_fill(cr, bug.b);
  else shell_fill(cr, bug.b, bug.dark ? dark_hue : bug.h);

  switch (bug.k.type) {
    case BugType::destroying: {
      Saved keep(cr);
      ellipse(cr, bug.b.cx, bug.b.cy, bug.b.rx, bug.b.ry);
      cairo_clip(cr);
      embers(cr, rgb(0xff4a1c));
      break;
    }
    // The landed bug looks up its colour through k, since its h is hue 0.
    case BugType::landed: marked(cr, bug.b, bug.k.colour, lighten(hue(bug.k.colour).base, 0.25), 1); break;
    case BugType::rainbow: break;
    default: marked(cr, bug.b, bug.k.colour, bug.h.ink, 0.9); break;
  }
}

// What lies over the shell: its seam, armour or spikes, shine and outline, and the sparkles of
// the bugs that match any colour.
void beetle_finish(cairo_t* cr, const Beetle& bug) {
  // Rainbow and dark bugs have fixed seam colours, as h does not describe them.
  const Rgb seam = bug.dark ? rgb(0x1c1a20) : (bug.is(BugType::rainbow) ? rgb(0x3b2a55) : darken(bug.h.dark, 0.25));
  seam_and_plate(cr, bug.b, seam);
  if (bug.strong) armour(cr, bug.b);
  if (bug.dark) shoulder_spikes(cr, bug.b);
  shine(cr, bug.b);
  outline(cr, bug.b, bug.dark ? rgb(0x050405) : darken(bug.h.dark, 0.35), bug.strong ? 1.6 : 2.2);
  if (bug.is(BugType::rainbow) || bug.is(BugType::universal) || bug.is(BugType::strong_universal)) {
    sparkle(cr, 76, 34, 6);
    sparkle(cr, 27, 86, 4.5);
  }
}

// The order of these four calls is the order of layers; swapping them would uncover leg roots or
// bury the finish under the shell.
void draw_beetle(cairo_t* cr, const BugKind& k, bool lit) {
  const Beetle beetle(k);
  beetle_ground(cr, beetle, lit);
  beetle_head(cr, beetle);
  beetle_shell(cr, beetle);
  beetle_finish(cr, beetle);
}

void draw_bomb(cairo_t* cr, int colour, bool lit) {
  const Hue& h = hue(colour);
  if (lit) lit_glow(cr, h.base);
  else ground_shade(cr, 50, 63, 42, 41);
  // Fuse and spark first, so the cap covers the fuse's root.
  cairo_move_to(cr, 50, 24);
  cairo_curve_to(cr, 52, 14, 62, 16, 64, 9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, {rgb(0x6b4a2a), 3.2});
  cairo_rectangle(cr, 0, 0, 100, 100);
  glow(cr, 65, 8, 11, rgb(0xffd34d), 0.95);
  star(cr, 65, 8, 7.5, 2.5, 6, 0.2);
  set_colour(cr, rgb(0xfff6c0));
  cairo_fill(cr);

  rounded_rect(cr, 41, 21, 18, 11, 2.5);
  Pattern cap = linear(41, 0, 59, 0);
  cap.stop(0, rgb(0x3a3d44)).stop(0.4, rgb(0x9aa0aa)).stop(1, rgb(0x262830));
  cap.use(cr);
  cairo_fill(cr);

  const Body ball{50, 62, 33, 33};
  ellipse(cr, ball.cx, ball.cy, ball.rx, ball.ry);
  Pattern p = radial(40, 50, 3, 50, 62, 38);
  p.stop(0, lighten(h.light, 0.2)).stop(0.35, h.base).stop(1, darken(h.dark, 0.35));
  p.use(cr);
  cairo_fill(cr);
  {
    Saved keep(cr);
    ellipse(cr, ball.cx, ball.cy, ball.rx, ball.ry);
    cairo_clip(cr);
    // The marking's point (50, 61) is moved to the ball's centre (50, 62) and the marking widened
    // by a tenth. The clip was set first, in untransformed coordinates, so it still follows the
    // ball.
    cairo_translate(cr, 50, 62);
    cairo_scale(cr, 1.1, 1.0);
    cairo_translate(cr, -50, -61);
    draw_marking(cr, colour, h.ink, 0.85);
  }
  // The highlight is placed from a body 3 narrower than the ball, which draws it slightly inwards:
  // its centre lies at x = 50 - 30 * 0.42 = 37.4 instead of 36.1.
  Body shine_body{50, 62, 30, 33};
  shine(cr, shine_body);
  outline(cr, ball, darken(h.dark, 0.55), 2.4);
}

}  // namespace

// The ranges encode kind and colour together: code 14 is a strong bug of colour 4, code 23 a bomb
// of colour 3. Codes in no range, such as 0, 29, 30 or a negative one, give a default BugKind.
BugKind bug_kind(int code) {
  if (code >= 1 && code <= 8) return {BugType::plain, code};
  if (code == 9) return {BugType::universal, kUniversal};
  if (code == 10) return {BugType::rainbow, 0};
  if (code >= 11 && code <= 18) return {BugType::strong, code - 10};
  if (code == 19) return {BugType::strong_universal, kUniversal};
  if (code == 20) return {BugType::destroying, 0};
  if (code >= 21 && code <= 28) return {BugType::bomb, code - 20};
  if (code >= 31 && code <= 39) return {BugType::landed, code - 30};
  return {};
}

bool draw_bug(cairo_t* cr, int code, bool lit) {
  const BugKind k = bug_kind(code);
  // Leaving here, before the context is touched, lets the caller learn that nothing was drawn.
  if (k.type == BugType::none) return false;
  Saved keep(cr);
  if (k.type == BugType::bomb) draw_bomb(cr, k.colour, lit);
  else draw_beetle(cr, k, lit);
  return true;
}

}  // namespace quelt::art
