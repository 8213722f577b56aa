/*
 * Builds one scene that mixes widget kinds, a text, repeated labels and disabled buttons, then
 * checks which item find_button picks for each label. The x of each box tells apart the items that
 * share a label.
 */
#include "platform/movie/scene.h"

#include <gtest/gtest.h>

namespace quelt::movie {
namespace {

Widget widget(WidgetKind kind, std::string label, double x, bool enabled = true) {
  Widget w;
  w.kind = kind;
  w.label = std::move(label);
  w.box = {x, 0, 10, 10};
  w.enabled = enabled;
  return w;
}

TEST(FindButton, TheTopmostEnabledButtonOrCheckBoxSoLabelled) {
  Scene scene;
  scene.add(widget(WidgetKind::button, "OK", 10));
  scene.add(widget(WidgetKind::slider, "Звук", 20));
  scene.add(widget(WidgetKind::check_box, "Полный экран", 30));
  scene.add(widget(WidgetKind::button, "OK", 40));
  scene.add(widget(WidgetKind::button, "OK", 50, false));
  // This text and the disabled button below share a label, so the lookup gives null only if it
  // checks both kind and enabled flag.
  scene.add(text("Меню", {60, 0, 10, 10}, 16));
  scene.add(widget(WidgetKind::button, "Меню", 70, false));

  ASSERT_NE(find_button(scene, "OK"), nullptr);
  EXPECT_EQ(find_button(scene, "OK")->box.x, 40) << "the disabled one drawn last is not pressable";
  ASSERT_NE(find_button(scene, "Полный экран"), nullptr);
  EXPECT_EQ(find_button(scene, "Звук"), nullptr) << "a slider is no button";
  EXPECT_EQ(find_button(scene, "Меню"), nullptr) << "neither a text nor a disabled button";
  // Labels are compared exactly, so case matters.
  EXPECT_EQ(find_button(scene, "ok"), nullptr);
}

}  // namespace
}  // namespace quelt::movie
