#include "host/notice.h"

namespace quelt::host::notice {

namespace {
const movie::Color kButtonFace{212, 208, 200, 255};
const movie::Color kBlack{0, 0, 0, 255};

movie::Text label(const char* text, double y) {
  movie::Text t;
  t.text = text;
  t.box = {16, y, kClientWidth - 16, 16};
  t.size = 11;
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
  s.add(label("Program has installed additional files.", 24));  // Label1
  s.add(label("This won't happen again..", 48));                // Label3
  s.add(label("Please restart game.", 72));                     // Label2
  movie::Widget close;                                          // Button1
  close.label = "Close";
  close.box = kButton1;
  close.hover = kButton1.contains(x, y);
  close.pressed = close.hover && left_down;
  s.add(close);
  return s;
}

}  // namespace quelt::host::notice
