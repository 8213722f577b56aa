#include "platform/movie/ui.h"

#include <cstdio>

namespace quelt::movie {

void Ui::begin_frame(const Input& input, Scene& scene) {
  hovered_ = std::move(hovered_now_);
  hovered_now_.clear();
  if (input_ && !input.left_down && !input.left_released) pressed_.clear();
  input_ = &input;
  scene_ = &scene;
}

std::string Ui::make_id(std::string_view label, const Rect& box, std::string_view id) const {
  if (!id.empty()) return std::string(id);
  char where[96];
  std::snprintf(where, sizeof where, "@%g,%g,%g,%g", box.x, box.y, box.w, box.h);
  return std::string(label) + where;
}

bool Ui::button(std::string_view label, const Rect& box, bool enabled, std::string_view id) {
  const std::string key = make_id(label, box, id);
  const bool over = enabled && box.contains(input_->mouse_x, input_->mouse_y);
  bool clicked = false;
  if (over) {
    hovered_now_ = key;
    if (hovered_ != key && on_event) on_event(UiEvent::hover_enter);
    if (input_->left_pressed) {
      pressed_ = key;
      if (on_event) on_event(UiEvent::press);
    }
    if (input_->left_released && pressed_ == key) clicked = true;
  }
  if (input_->left_released && pressed_ == key) pressed_.clear();
  Widget w;
  w.kind = WidgetKind::button;
  w.label = std::string(label);
  w.box = box;
  w.enabled = enabled;
  w.hover = over;
  w.pressed = over && pressed_ == key && input_->left_down;
  scene_->add(w);
  return clicked;
}

}  // namespace quelt::movie
