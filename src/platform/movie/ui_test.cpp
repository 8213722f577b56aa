#include "platform/movie/ui.h"

#include <gtest/gtest.h>

#include <vector>

namespace quelt::movie {
namespace {

// Runs one frame of widgets with the given pointer, keeping the scene for inspection.
struct Frame {
  // Held by reference: a press in one frame is matched with a release in a later one, so the Ui
  // must outlast its frames.
  Ui& ui;
  Input input;
  Scene scene;
  Frame(Ui& u, double x, double y, bool down, bool pressed, bool released) : ui(u) {
    input.mouse_x = x;
    input.mouse_y = y;
    input.left_down = down;
    input.left_pressed = pressed;
    input.left_released = released;
    // Tests may still add typing and keys to input after this call, but the Frame must stay alive
    // while its widgets run.
    ui.begin_frame(input, scene);
  }
  // The index follows the order of the widget calls; at() and get() throw on an index past the end
  // or an item that is not a widget.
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
  // "Annx" loses its x before the a arrives. Taking all the typing first and the keys after it
  // would leave "Annx".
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
  // The point (50, 20) lies in both boxes, so the second button stays unclicked only because the
  // first has used up the press and the release.
  Frame f(ui, 50, 20, false, true, true);
  EXPECT_TRUE(ui.button("ГОТОВО", {0, 0, 100, 40}));
  // The screen that the click opened puts its own button under the pointer in the same frame.
  EXPECT_FALSE(ui.button("ИГРАТЬ", {0, 10, 100, 40}));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace quelt::movie

namespace quelt::movie {
namespace {

// A frame of the keys: the pointer resting at (x, y), away from every widget unless told, and
// these keys acting (gone down, or repeating while held); Enter or A may also come up.
struct KeyFrame {
  Input input;
  Scene scene;
  KeyFrame(Ui& ui, Keys acting, Keys lifted = {}, Keys held = {}, double x = 790, double y = 590) {
    input.mouse_x = x;
    input.mouse_y = y;
    input.pressed = acting;
    input.lifted = lifted;
    input.held = held;
    ui.begin_frame(input, scene, acting);
  }
  // The labels of the focused widgets, and the rings drawn.
  std::vector<std::string> focused() const {
    std::vector<std::string> out;
    for (const Item& item : scene.items)
      if (const auto* w = std::get_if<Widget>(&item); w && w->focused) out.push_back(w->label);
    return out;
  }
  size_t rings() const {
    size_t n = 0;
    for (const Item& item : scene.items) n += std::holds_alternative<Shape>(item);
    return n;
  }
};

// Three buttons top down, the third disabled, and a check box.
struct Menu {
  explicit Menu(Ui& u) : ui(u) {}
  Ui& ui;
  bool checked = false;
  std::vector<std::string> clicked;
  void draw() {
    if (ui.button("Играть", {0, 0, 100, 40})) clicked.push_back("Играть");
    if (ui.button("Настройки", {0, 50, 100, 40})) clicked.push_back("Настройки");
    if (ui.button("Рекорды", {0, 100, 100, 40}, false)) clicked.push_back("Рекорды");
    if (ui.check_box("Полный экран", {0, 150, 100, 40}, checked)) checked = !checked;
  }
};

TEST(UiFocus, TheKeysMoveItInDrawingOrderPastTheDisabledWrappingAndTheFirstKeyOnlyShowsIt) {
  Ui ui;
  std::vector<UiEvent> events;
  ui.on_event = [&](UiEvent e) { events.push_back(e); };
  Menu m(ui);
  ui.focus_start("Настройки");
  struct Step {
    Keys keys;
    std::vector<std::string> focused;
  };
  const std::vector<Step> steps = {
      {{}, {}},                               // nothing shows for a mouse player
      {{Key::down}, {"Настройки"}},           // the first key shows where the focus is
      {{Key::down}, {"Полный экран"}},        // past the disabled button
      {{Key::tab}, {"Играть"}},               // round to the first
      {{Key::up}, {"Полный экран"}},          // and back the other way
      {{Key::pad_up}, {"Настройки"}},         // the pad's d-pad as the arrows
      {{Key::space, Key::h}, {"Настройки"}},  // keys of no meaning do nothing
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    KeyFrame f(ui, steps[i].keys);
    m.draw();
    EXPECT_EQ(f.focused(), steps[i].focused) << "step " << i;
    EXPECT_EQ(f.rings(), steps[i].focused.size()) << "step " << i;
  }
  EXPECT_EQ(events, std::vector<UiEvent>(4, UiEvent::hover_enter)) << "each move sounds as the pointer entering";
  EXPECT_TRUE(m.clicked.empty());
}

TEST(UiFocus, EnterPressesOnTheWayDownClicksOnTheWayUpAndThePointerHidesTheRing) {
  Ui ui;
  std::vector<UiEvent> events;
  ui.on_event = [&](UiEvent e) { events.push_back(e); };
  Menu m(ui);
  ui.focus_start("Полный экран");
  {
    KeyFrame f(ui, {});
    m.draw();
  }
  {
    KeyFrame f(ui, {Key::enter}, {}, {Key::enter});
    m.draw();
    EXPECT_EQ(f.focused(), std::vector<std::string>{"Полный экран"}) << "Enter shows the ring too";
    EXPECT_FALSE(m.checked) << "nothing happens until Enter comes up";
  }
  {
    KeyFrame f(ui, {}, {Key::enter});
    m.draw();
    EXPECT_TRUE(m.checked);
  }
  {
    KeyFrame f(ui, {Key::pad_a}, {Key::pad_a});  // the pad's A, down and up within one frame
    m.draw();
    EXPECT_FALSE(m.checked);
  }
  EXPECT_EQ(events, (std::vector<UiEvent>{UiEvent::press, UiEvent::press}));
  {
    KeyFrame f(ui, {}, {}, {}, 50, 20);  // the pointer moves onto the first button
    m.draw();
    EXPECT_TRUE(f.focused().empty());
    EXPECT_EQ(f.rings(), 0u);
  }
  KeyFrame f(ui, {Key::down}, {}, {}, 50, 20);
  m.draw();
  EXPECT_EQ(f.focused(), std::vector<std::string>{"Играть"}) << "the focus followed the pointer";
}

TEST(UiFocus, ASliderTakesLeftAndRightInTwentiethsOfItsTravelAndAFieldKeepsTheArrows) {
  Ui ui;
  double x = 385 + 135 * 0.5;
  std::string name = "Анна";
  bool ok = false;
  auto draw = [&] {
    const bool released = ui.slider("Звук", {385, 200, 135, 24}, x);
    ui.text_field({200, 250, 300, 30}, name, "name", "ОК");
    ok = ui.button("ОК", {300, 300, 100, 40}) || ok;
    return released;
  };
  ui.focus_start("Звук");
  {
    KeyFrame f(ui, {Key::right});  // shows the ring
    EXPECT_FALSE(draw());
  }
  for (double want : {385 + 135 * 0.55, 385 + 135 * 0.6}) {
    KeyFrame f(ui, {Key::right});
    EXPECT_TRUE(draw()) << "a step ends as a drag does";
    EXPECT_DOUBLE_EQ(x, want);
  }
  {
    KeyFrame f(ui, {Key::left});
    draw();
    EXPECT_DOUBLE_EQ(x, 385 + 135 * 0.55);
  }
  for (int k = 0; k < 2; ++k) {  // Down leaves the slider, then the field keeps Down to itself
    KeyFrame f(ui, {Key::down});
    draw();
    EXPECT_EQ(f.focused(), std::vector<std::string>{"Анна"});
  }
  {
    KeyFrame f(ui, {Key::enter}, {Key::enter});  // in the field, Enter is the OK button
    draw();
  }
  EXPECT_TRUE(ok);
  EXPECT_EQ(name, "Анна");
}

TEST(UiFocus, AStartOnADisabledWidgetGoesToTheNextAndWhatIsCoveredOrOffTakesNone) {
  Ui ui;
  auto draw = [&](bool continue_offered) {
    ui.set_focus_off(true);
    ui.button("Меню", {600, 550, 100, 40});  // a game's own control, which has a key of its own
    ui.set_focus_off(false);
    ui.button("Под панелью", {0, 0, 100, 40});
    ui.cover();
    ui.button("Продолжить", {0, 100, 100, 40}, continue_offered);
    ui.button("Новая игра", {0, 150, 100, 40});
  };
  ui.focus_start("Продолжить");
  struct Step {
    Keys keys;
    bool offered;
    const char* focused;
  };
  const Step steps[] = {
      {{Key::down}, false, nullptr},      // the start's own widget is not there to take it yet
      {{}, false, "Новая игра"},          // the next after the disabled start
      {{}, true, "Новая игра"},           // the start is offered, on this frame's drawing ...
      {{}, true, "Продолжить"},           // ... and the focus is there from the next
      {{Key::down}, true, "Новая игра"},  // a move passes the covered and the off ...
      {{Key::down}, true, "Продолжить"},  // ... round and round
  };
  for (const Step& step : steps) {
    KeyFrame f(ui, step.keys);
    draw(step.offered);
    EXPECT_EQ(f.focused(), step.focused ? std::vector<std::string>{step.focused} : std::vector<std::string>{})
        << "on the step to " << (step.focused ? step.focused : "nothing");
  }
}

// Pages turned with Enter on an arrow: the ring stays on the arrow from page to page, though the
// first page greys the arrow back and the next page has a button before both.
TEST(UiFocus, AFocusStartedNowhereStaysOnTheWidgetItFirstTook) {
  Ui ui;
  int page = 0;
  auto draw = [&] {
    if (page > 0) ui.button("Показать урок", {0, 0, 100, 40});
    if (ui.button("◀", {0, 50, 40, 40}, page > 0)) --page;
    if (ui.button("▶", {60, 50, 40, 40}, page < 3)) ++page;
    ui.button("В меню", {0, 100, 100, 40});
  };
  ui.focus_start("");
  {
    KeyFrame f(ui, {Key::down});  // shows the ring on the first enabled: the next page's arrow
    draw();
    EXPECT_EQ(f.focused(), std::vector<std::string>{"▶"});
  }
  for (int want = 1; want <= 3; ++want) {
    {
      KeyFrame f(ui, {Key::enter}, {Key::enter});
      draw();
    }
    EXPECT_EQ(page, want);
    {
      KeyFrame f(ui, {});  // the list the focus is found in is the one drawn before the turn
      draw();
    }
    KeyFrame f(ui, {});
    draw();
    EXPECT_EQ(f.focused(), std::vector<std::string>{want < 3 ? "▶" : "В меню"}) << "on page " << want;
  }
}

}  // namespace
}  // namespace quelt::movie
