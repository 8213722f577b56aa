#include "platform/movie/ui.h"

#include <gtest/gtest.h>

#include <vector>

namespace quelt::movie {
namespace {

// Runs one frame of widgets with the given pointer, keeping the scene for inspection.
struct Frame {
  Ui& ui;
  Input input;
  Scene scene;
  Frame(Ui& u, double x, double y, bool down, bool pressed, bool released) : ui(u) {
    input.mouse_x = x;
    input.mouse_y = y;
    input.left_down = down;
    input.left_pressed = pressed;
    input.left_released = released;
    ui.begin_frame(input, scene);
  }
  const Widget& widget(size_t i = 0) const { return std::get<Widget>(scene.items.at(i)); }
};

TEST(UiSlider, DragKeepsTheGripClampsToTheTravelAndEndsOnReleaseAnywhere) {
  Ui ui;
  const Rect travel{385, 300, 135, 24};
  double x = 400;
  {
    Frame f(ui, 403, 310, true, true, false);
    EXPECT_FALSE(ui.slider("Звук", travel, x));
  }
  {
    Frame f(ui, 455.5, 500, true, false, false);
    EXPECT_FALSE(ui.slider("Звук", travel, x));
    EXPECT_DOUBLE_EQ(x, 452.5);
    EXPECT_TRUE(f.widget().pressed);
    EXPECT_DOUBLE_EQ(f.widget().value, 67.5 / 135);
  }
  {
    Frame f(ui, 900, 10, true, false, false);
    ui.slider("Звук", travel, x);
    EXPECT_DOUBLE_EQ(x, 520);
  }
  {
    Frame f(ui, 100, 10, false, false, true);
    EXPECT_TRUE(ui.slider("Звук", travel, x));
    EXPECT_DOUBLE_EQ(x, 385);
  }
  // The drag is over: moving the pointer no longer moves the thumb.
  {
    Frame f(ui, 450, 310, false, false, false);
    EXPECT_FALSE(ui.slider("Звук", travel, x));
    EXPECT_DOUBLE_EQ(x, 385);
  }
}

TEST(UiSlider, APressBesideTheThumbDoesNotGrabIt) {
  Ui ui;
  double x = 385;
  {
    Frame f(ui, 480, 310, true, true, false);
    ui.slider("Музыка", {385, 300, 135, 24}, x);
  }
  {
    Frame f(ui, 500, 310, false, false, true);
    EXPECT_FALSE(ui.slider("Музыка", {385, 300, 135, 24}, x));
  }
  EXPECT_DOUBLE_EQ(x, 385);
}

TEST(UiCheckBox, ClickOnReleaseWithTheButtonCues) {
  Ui ui;
  std::vector<UiEvent> events;
  ui.on_event = [&](UiEvent e) { events.push_back(e); };
  const Rect box{100, 100, 200, 24};
  {
    Frame f(ui, 110, 110, false, false, false);
    EXPECT_FALSE(ui.check_box("Полный экран", box, true));
    EXPECT_TRUE(f.widget().checked);
    EXPECT_TRUE(f.widget().hover);
  }
  {
    Frame f(ui, 110, 110, true, true, false);
    EXPECT_FALSE(ui.check_box("Полный экран", box, true));
  }
  {
    Frame f(ui, 110, 110, false, false, true);
    EXPECT_TRUE(ui.check_box("Полный экран", box, true));
  }
  EXPECT_EQ(events, (std::vector<UiEvent>{UiEvent::hover_enter, UiEvent::press}));
}

TEST(UiTextField, TypesCyrillicErasesWholeCharactersAndLeavesOutWhatOneLineCannotHold) {
  Ui ui;
  std::string text;
  ui.focus("name");
  struct Step {
    std::string typed;
    int backspaces;
    std::string expect;
  };
  const std::vector<Step> steps = {
      {"Анна", 0, "Анна"},
      {"", 1, "Анн"},
      {"\r\n\tя\x7f", 0, "Ання"},
      {"\xD0", 0, "Ання"},        // a lone lead byte
      {"\xC0\xAF!", 0, "Ання!"},  // an overlong form
      {"\xF0\x9F\x90\x9E", 0, "Ання!\xF0\x9F\x90\x9E"},
      {"", 2, "Ання"},
  };
  for (const Step& s : steps) {
    Frame f(ui, 0, 0, false, false, false);
    for (int k = 0; k < s.backspaces; ++k) f.input.press(Key::backspace);
    f.input.type(s.typed);
    ui.text_field({200, 200, 300, 30}, text, "name");
    EXPECT_EQ(text, s.expect) << "after typing \"" << s.typed << "\"";
  }
}

TEST(UiTextField, OnlyTheFocusedFieldTakesTyping) {
  Ui ui;
  std::string a, b;
  ui.focus("a");
  Frame f(ui, 0, 0, false, false, false);
  f.input.type("x");
  ui.text_field({0, 0, 10, 10}, a, "a");
  ui.text_field({0, 20, 10, 10}, b, "b");
  EXPECT_EQ(a, "x");
  EXPECT_EQ(b, "");
  EXPECT_TRUE(f.widget(0).checked);
  EXPECT_FALSE(f.widget(1).checked);
}

TEST(UiBackspace, OnAnEmptyFieldDoesNothing) {
  Ui ui;
  std::string text;
  ui.focus("f");
  Frame f(ui, 0, 0, false, false, false);
  f.input.press(Key::backspace);
  f.input.press(Key::backspace);
  EXPECT_FALSE(ui.text_field({0, 0, 10, 10}, text, "f"));
}

TEST(UiTextField, TakesTypingAndKeysOfOneFrameInTheOrderTheyCame) {
  Ui ui;
  std::string text;
  ui.focus("f");
  Frame f(ui, 0, 0, false, false, false);
  f.input.type("Annx");
  f.input.press(Key::backspace);
  f.input.type("a");
  ui.text_field({0, 0, 10, 10}, text, "f");
  EXPECT_EQ(text, "Anna");
}

}  // namespace
}  // namespace quelt::movie

namespace quelt::movie {
namespace {

TEST(UiRedraw, DrawsTheSameWidgetsWithoutActingTwice) {
  Ui ui;
  int events = 0;
  ui.on_event = [&](UiEvent) { ++events; };
  const Rect box{0, 0, 100, 40};
  {
    Frame f(ui, 10, 10, true, true, false);
    ui.button("ОК", box);
  }
  Frame f(ui, 10, 10, false, false, true);
  f.input.type("x");
  std::string text;
  double x = 0;
  ui.focus("t");
  EXPECT_TRUE(ui.button("ОК", box));
  ui.set_redraw(true);
  EXPECT_FALSE(ui.button("ОК", box));
  EXPECT_FALSE(ui.slider("s", {0, 0, 100, 40}, x));
  EXPECT_FALSE(ui.text_field({0, 50, 100, 20}, text, "t"));
  ui.set_redraw(false);
  EXPECT_EQ(events, 2) << "the hover entry and the press, once each";
  EXPECT_EQ(f.scene.items.size(), 4u);
  EXPECT_TRUE(f.widget(1).hover);
}

}  // namespace
}  // namespace quelt::movie

namespace quelt::movie {
namespace {

TEST(UiQuickClick, DownAndUpInOneFrameClickOneWidgetOnly) {
  Ui ui;
  int presses = 0;
  ui.on_event = [&](UiEvent e) { presses += e == UiEvent::press; };
  Frame f(ui, 50, 20, false, true, true);
  EXPECT_TRUE(ui.button("ГОТОВО", {0, 0, 100, 40}));
  // The screen that the click opened puts its own button under the pointer in the same frame.
  EXPECT_FALSE(ui.button("ИГРАТЬ", {0, 10, 100, 40}));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace quelt::movie
