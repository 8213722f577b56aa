#include "host/notice.h"

namespace quelt::host::notice {

namespace {
const movie::Color kButtonFace{212, 208, 200, 255};
const movie::Color kButtonDown{192, 188, 180, 255};
const movie::Color kShadow{128, 128, 128, 255};
const movie::Color kBlack{0, 0, 0, 255};

// Sized so that the longest line fits the small window, as the system font's did.
constexpr double kFontSize = 9;

movie::Text label(const char* text, movie::Rect box, movie::Align align = movie::Align::left) {
  movie::Text t = movie::text(text, box, kFontSize, align);
  t.color = kBlack;
  return t;
}
}  // namespace

movie::Scene scene(double x, double y, bool left_down) {
  movie::Scene s;
  movie::Shape face;
  face.box = {0, 0, kClientWidth, kClientHeight};
  face.fill = kButtonFace;
  s.add(face);
  s.add(label("Program has installed additional files.", {16, 24, kClientWidth - 16, 13}));  // Label1
  s.add(label("This won't happen again..", {16, 48, kClientWidth - 16, 13}));                // Label3
  s.add(label("Please restart game.", {16, 72, kClientWidth - 16, 13}));                     // Label2
  // Button1: a plain push button, sunk while held down over it.
  movie::Shape button;
  button.box = kButton1;
  button.fill = left_down && kButton1.contains(x, y) ? kButtonDown : kButtonFace;
  button.stroke = kShadow;
  button.stroke_width = 1;
  s.add(button);
  s.add(label("Close", kButton1, movie::Align::center));
  return s;
}

}  // namespace quelt::host::notice
