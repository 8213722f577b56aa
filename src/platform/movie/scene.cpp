/*
 * Builds scene items and finds a pressable one by its label.
 */
#include "platform/movie/scene.h"

namespace quelt::movie {

void Scene::add(Item item) { items.push_back(std::move(item)); }

// Items lie back to front, so the search runs to the end and the last match wins. The pointer
// leads into the scene's vector and may dangle once an item is added or the scene is cleared.
const Widget* find_button(const Scene& scene, std::string_view label) {
  const Widget* found = nullptr;
  for (const Item& item : scene.items)
    if (const auto* w = std::get_if<Widget>(&item))
      if ((w->kind == WidgetKind::button || w->kind == WidgetKind::check_box) && w->enabled && w->label == label)
        found = w;
  return found;
}

Sprite sprite(std::string art, int code, Rect box, int state, double rotation, double alpha) {
  return {.art = std::move(art), .code = code, .state = state, .box = box, .rotation = rotation, .alpha = alpha};
}

Text text(std::string text, Rect box, double size, Align align, bool bold) {
  return {.text = std::move(text), .box = box, .size = size, .align = align, .bold = bold};
}

}  // namespace quelt::movie
