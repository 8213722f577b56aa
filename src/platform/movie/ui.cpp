#include "platform/movie/ui.h"

#include <algorithm>

#include "platform/movie/utf8.h"

namespace quelt::movie {

namespace {

bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

void append_typed(std::string& text, std::string_view typed) {
  while (!typed.empty()) {
    char32_t cp = 0;
    const size_t n = utf8_sequence(typed, cp);
    if (n == 0) {
      typed.remove_prefix(1);
      continue;
    }
    if (!is_control(cp)) text.append(typed.substr(0, n));
    typed.remove_prefix(n);
  }
}

void erase_last_character(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void Ui::begin_frame(const Input& input, Scene& scene) {
  std::swap(hovered_, hovered_now_);
  hovered_now_.reset();
  press_taken_ = release_taken_ = false;
  if (input_ && !input.left_down && !input.left_released) pressed_.reset();
  input_ = &input;
  scene_ = &scene;
}

Ui::WidgetKeyView Ui::make_id(std::string_view label, const Rect& box, std::string_view id) {
  if (!id.empty()) return {id, {}};
  return {label, box};
}

Ui::Pointer Ui::track_pointer(const WidgetKeyView& key, const Rect& box, bool enabled, bool cues) {
  Pointer p;
  p.over = enabled && box.contains(input_->mouse_x, input_->mouse_y);
  if (redraw_) {
    if (p.over) hovered_now_.set(key);
    p.pressed = p.over && pressed_ == key && input_->left_down;
    return p;
  }
  if (p.over) {
    hovered_now_.set(key);
    if (!(hovered_ == key) && cues && on_event) on_event(UiEvent::hover_enter);
    if (input_->left_pressed && !press_taken_) {
      press_taken_ = true;
      pressed_.set(key);
      if (cues && on_event) on_event(UiEvent::press);
    }
    if (input_->left_released && pressed_ == key && !release_taken_) p.clicked = release_taken_ = true;
  }
  if (input_->left_released && pressed_ == key) pressed_.reset();
  p.pressed = p.over && pressed_ == key && input_->left_down;
  return p;
}

bool Ui::clickable(WidgetKind kind, std::string_view label, const Rect& box, bool enabled, bool checked,
                   std::string_view id, bool cues) {
  const Pointer p = track_pointer(make_id(label, box, id), box, enabled, cues);
  Widget w;
  w.kind = kind;
  w.label = std::string(label);
  w.box = box;
  w.enabled = enabled;
  w.hover = p.over;
  w.pressed = p.pressed;
  w.checked = checked;
  scene_->add(w);
  return p.clicked;
}

bool Ui::button(std::string_view label, const Rect& box, bool enabled, std::string_view id) {
  return clickable(WidgetKind::button, label, box, enabled, false, id, true);
}

bool Ui::check_box(std::string_view label, const Rect& box, bool checked, std::string_view id) {
  return clickable(WidgetKind::check_box, label, box, true, checked, id, true);
}

bool Ui::slider(std::string_view label, const Rect& box, double& thumb_x, std::string_view id) {
  const WidgetKeyView key = make_id(label, box, id);
  const auto clamp = [&](double x) { return std::clamp(x, box.x, box.x + box.w); };
  thumb_x = clamp(thumb_x);
  const Rect thumb{thumb_x - kSliderThumbWidth / 2, box.y, kSliderThumbWidth, box.h};
  const bool over = thumb.contains(input_->mouse_x, input_->mouse_y);
  if (over) hovered_now_.set(key);
  if (over && input_->left_pressed && !press_taken_ && !redraw_) {
    press_taken_ = true;
    pressed_.set(key);
    grip_ = input_->mouse_x - thumb_x;
  }
  bool released = false;
  if (pressed_ == key && (input_->left_down || input_->left_released) && !redraw_) {
    thumb_x = clamp(input_->mouse_x - grip_);
    if (input_->left_released && !release_taken_) {
      pressed_.reset();
      released = release_taken_ = true;
    }
  }
  Widget w;
  w.kind = WidgetKind::slider;
  w.label = std::string(label);
  w.box = box;
  w.hover = over;
  w.pressed = pressed_ == key;
  w.value = box.w > 0 ? (thumb_x - box.x) / box.w : 0;
  scene_->add(w);
  return released;
}

bool Ui::text_field(const Rect& box, std::string& text, std::string_view id) {
  const std::string key(id);
  if (box.contains(input_->mouse_x, input_->mouse_y) && input_->left_pressed && !redraw_) focused_ = key;
  const std::string before = text;
  if (focused_ == key && !redraw_) {
    for (const Input::Stroke& s : input_->strokes) {
      if (const auto* typed = std::get_if<std::string>(&s)) append_typed(text, *typed);
      else if (std::get<Key>(s) == Key::backspace) erase_last_character(text);
    }
  }
  Widget w;
  w.kind = WidgetKind::text_field;
  w.label = text;
  w.box = box;
  w.checked = focused_ == key;
  scene_->add(w);
  return text != before;
}

bool Ui::list_row(std::string_view label, const Rect& box, bool selected, std::string_view id, bool enabled) {
  return clickable(WidgetKind::list_row, label, box, enabled, selected, id, false);
}

void Ui::scroll_bar(const Rect& track, double thumb_top, double thumb_length) {
  Widget w;
  w.kind = WidgetKind::scroll_bar;
  w.box = track;
  w.value = thumb_top;
  w.extent = thumb_length;
  scene_->add(w);
}

}  // namespace quelt::movie
