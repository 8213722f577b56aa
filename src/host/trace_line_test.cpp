// quelt-headless's lines: one event a line whatever the texts hold, rectangles right after the
// frame number.

#include "host/trace_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/scene_dump.h"

namespace quelt::host {
namespace {

// The last field holds all four characters that get escaped, so the only real tabs expected are
// the three between the four fields.
TEST(TraceLine, FieldsNeverBreakTheLineOrTheColumns) {
  std::ostringstream out;
  write_line(out, {"var", "3", "name", "a\tb\nc\\d\re"});
  EXPECT_EQ(out.str(), "var\t3\tname\ta\\tb\\nc\\\\d\\re\n");
}

// Covers a whole number, a dropped trailing zero, rounding, a negative that rounds to zero and a
// negative that keeps its sign.
TEST(TraceLine, CoordinatesKeepTwoDecimalsAtMost) {
  EXPECT_EQ(format_coordinate(12), "12");
  EXPECT_EQ(format_coordinate(12.5), "12.5");
  EXPECT_EQ(format_coordinate(1.0 / 3), "0.33");
  EXPECT_EQ(format_coordinate(-0.001), "0");
  EXPECT_EQ(format_coordinate(-7.25), "-7.25");
}

// Adds one item of each type and expects the lines in the order they were added. The Cyrillic
// texts must come through unchanged, since escaping touches only tabs, line ends and backslashes.
TEST(SceneDump, EachItemWithItsRectangle) {
  movie::Scene s;
  movie::Text t;
  t.text = "Новый игрок";
  t.box = {10, 20, 300, 40};
  s.add(t);
  movie::Widget w;
  w.kind = movie::WidgetKind::check_box;
  w.label = "Полный экран";
  w.box = {1, 2, 3, 4};
  w.checked = true;
  w.enabled = false;
  s.add(w);
  movie::Sprite sp;
  sp.art = "bug";
  sp.code = 21;
  sp.box = {100, 100, 46, 46};
  sp.rotation = 90;
  s.add(sp);
  movie::Shape sh;
  sh.box = {0, 0, 800, 600};
  sh.fill = {255, 0, 16, 128};
  s.add(sh);
  std::ostringstream out;
  dump_scene(s, 7, out);
  // Fields the test never sets show the scene types' defaults: value and extent 0 for the widget,
  // state 0 and alpha 1 for the sprite, and a fully transparent stroke for the shape.
  EXPECT_EQ(out.str(),
            "text\t7\t10\t20\t300\t40\tНовый игрок\n"
            "button\t7\t1\t2\t3\t4\tПолный экран\tcheck_box\tdisabled,checked\t0\t0\n"
            "sprite\t7\t100\t100\t46\t46\tbug\t21\t0\t90\t1\n"
            "rect\t7\t0\t0\t800\t600\t#ff001080\t#00000000\n");
}

}  // namespace
}  // namespace quelt::host
