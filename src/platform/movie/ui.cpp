/*
 * Immediate-mode widgets: one call hit-tests a widget, takes its keys, adds it to the scene and
 * returns what happened to it. begin_frame must come first, since it stores the input and scene
 * that the calls use and settles the focus among the widgets listed last frame. The calls then
 * list this frame's widgets for the next one. Between frames a widget is known only by its key,
 * which links hover, press, focus and Enter. The "taken" flags give a press or release to one
 * widget, and a redraw shows state without acting on it.
 */
#include "platform/movie/ui.h"

#include <algorithm>

#include "platform/movie/utf8.h"

namespace quelt::movie {

namespace {

// The C0 controls, DEL and the C1 controls, so a typed tab or line break never enters a field.
bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

void append_typed(std::string& text, std::string_view typed) {
  while (!typed.empty()) {
    char32_t cp = 0;
    const size_t n = utf8_sequence(typed, cp);
    // A byte that starts no sequence is dropped alone, so reading picks up again at the next one
    // and the loop always moves on.
    if (n == 0) {
      typed.remove_prefix(1);
      continue;
    }
    if (!is_control(cp)) text.append(typed.substr(0, n));
    typed.remove_prefix(n);
  }
}

// Pops the continuation bytes (10xxxxxx), then the byte that leads them: for C3 A9, first A9, then
// C3. It removes one code point, so a combining accent goes without its base letter.
void erase_last_character(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void Ui::begin_frame(const Input& input, Scene& scene, Keys acting) {
  // After the swap hovered_ holds what last frame's widgets recorded, which track_pointer compares
  // with to tell an entry from a stay.
  std::swap(hovered_, hovered_now_);
  hovered_now_.reset();
  press_taken_ = release_taken_ = false;
  // Drops a press whose widget was not drawn on the frame of the release and so could not end it.
  // The release frame itself keeps the press, because the click is still to be found.
  if (input_ && !input.left_down && !input.left_released) pressed_.reset();
  pointer_moved_ = input_ && (input.mouse_x != last_mouse_x_ || input.mouse_y != last_mouse_y_);
  last_mouse_x_ = input.mouse_x;
  last_mouse_y_ = input.mouse_y;
  // Only the addresses are kept, so both objects must outlive this frame's widget calls.
  input_ = &input;
  scene_ = &scene;

  last_ = std::move(now_);
  now_.clear();
  rebuild_ = false;
  resolve_focus(last_);
  if (pointer_moved_) keys_in_use_ = false;
  enter_held_ = input.held.any_of(kFocusPress);
  enter_down_ = input.pressed.any_of(kFocusPress);
  // With two focus keys down, lifting one is no release; the click waits until the last is up.
  enter_up_ = input.lifted.any_of(kFocusPress) && !enter_held_;
  if (!enter_held_ && !enter_up_ && !enter_down_) has_key_press_ = false;
  key_press_taken_ = key_release_taken_ = false;
  moved_ = false;
  slide_ = 0;
  steer(acting);
}

void Ui::steer(Keys acting) {
  // Left and Right move a slider's thumb; a text field keeps the arrows, Tab still leaves it.
  Keys next = kFocusNext, back = kFocusBack;
  const bool slides = has_ring_ && ring_kind_ == WidgetKind::slider;
  if (slides) {
    for (Key k : {Key::left, Key::right, Key::pad_left, Key::pad_right}) next.remove(k), back.remove(k);
  } else if (has_ring_ && ring_kind_ == WidgetKind::text_field) {
    next = {Key::tab, Key::pad_down, Key::pad_right};
    back = {Key::pad_up, Key::pad_left};
  }
  // Opposite keys on one frame cancel out to 0, yet they still count as steering below and bring
  // up the ring.
  const int by = (acting.any_of(next) ? 1 : 0) - (acting.any_of(back) ? 1 : 0);
  const int slide = slides ? (acting.any_of({Key::right, Key::pad_right}) ? 1 : 0) -
                                 (acting.any_of({Key::left, Key::pad_left}) ? 1 : 0)
                           : 0;
  const bool steered = acting.any_of(next) || acting.any_of(back) || slide != 0;
  // The first key after the pointer only shows where the focus is; Enter presses all the same.
  if (keys_in_use_) {
    if (by != 0) move_focus(by);
    slide_ = slide;
  }
  if (steered || enter_down_) keys_in_use_ = true;
}

// For a frame on which no widget is called: begin_frame has already moved the hover and the list
// to the "last" side, and without copying them back the next frame would see a fresh hover entry
// and no widgets to focus.
void Ui::skip_frame() {
  hovered_now_ = hovered_;
  now_ = last_;
  rebuild_ = true;  // a redraw that runs all the same draws the same list
}

void Ui::set_redraw(bool on) {
  redraw_ = on;
  if (!on) return;
  // The widgets acted on this frame are the ones the redraw shows: the focus stands among them.
  if (!now_.empty()) resolve_focus(now_);
  // The redraw lists the widgets again; the first one clears the list so that none stands in it
  // twice.
  rebuild_ = true;
}

// With both lists empty the next begin_frame finds no ring, and the named widget takes it as it is
// drawn. An empty name lets the first enabled widget have it.
void Ui::focus_start(std::string_view name) {
  last_.clear();
  now_.clear();
  focus_.set({name, {}});
  focus_by_name_ = true;
  has_ring_ = false;
  has_key_press_ = false;
  moved_ = false;
  slide_ = 0;
}

// Widgets drawn before this call leave the list, so next frame the focus can only land on those
// drawn after it.
void Ui::cover() {
  now_.clear();
  rebuild_ = false;
}

bool Ui::matches(const WidgetKey& key, bool by_name, const WidgetKeyView& k) {
  return by_name ? key.name == k.name : key == k;
}

void Ui::resolve_focus(const std::vector<Focusable>& list) {
  has_ring_ = false;
  size_t at = list.size();
  for (size_t i = 0; i < list.size() && at == list.size(); ++i)
    if (matches(focus_, focus_by_name_, {list[i].key.name, list[i].key.box})) at = i;
  // A focus that is gone goes to the first enabled widget; one that is disabled, to the next.
  const size_t from = at == list.size() ? 0 : at;
  // Goes round the list once from the focus: with 5 widgets and the focus at 3 disabled, it tries
  // 3, 4, 0, 1, 2. Only ring_ moves, so a named focus gets the ring back when its widget is
  // enabled again.
  for (size_t n = 0; n < list.size(); ++n) {
    const Focusable& f = list[(from + n) % list.size()];
    if (!f.enabled) continue;
    ring_ = f.key;
    ring_kind_ = f.kind;
    has_ring_ = true;
    keep_first_focus();
    return;
  }
}

// Where no widget was asked for, the first one the ring takes keeps the focus from then on: a
// page turned with Enter on its arrow keeps the ring on the arrow, not on the next page's first.
void Ui::keep_first_focus() {
  if (!focus_.name.empty()) return;
  focus_ = ring_;
  focus_by_name_ = false;
}

void Ui::move_focus(int by) {
  if (!has_ring_) return;
  const size_t count = last_.size();
  size_t at = 0;
  while (at < count && !(last_[at].key == WidgetKeyView{ring_.name, ring_.box})) ++at;
  if (at == count) return;
  for (size_t n = 1; n < count; ++n) {
    // Adding count - n steps backwards without going below zero: from 0 of 4 the first step back
    // is (0 + 4 + 3) % 4 = 3. As n stays below count, a lone enabled widget keeps the ring.
    const size_t i = (at + count + (by > 0 ? n : count - n)) % count;
    if (!last_[i].enabled) continue;
    focus_ = ring_ = last_[i].key;
    focus_by_name_ = false;
    ring_kind_ = last_[i].kind;
    moved_ = true;
    return;
  }
}

// The order of the calls is the order in which the keys move the focus. Disabled widgets are
// listed too, so that a focus on one still has a place to look onward from.
bool Ui::list_focusable(const WidgetKeyView& key, WidgetKind kind, bool enabled) {
  if (rebuild_) {
    now_.clear();
    rebuild_ = false;
  }
  Focusable f;
  f.key.set(key);
  f.enabled = enabled;
  f.kind = kind;
  now_.push_back(std::move(f));
  // A focus that found no widget among the last ones drawn (a new page, a panel just shown)
  // takes its own, or the first enabled one, as it is drawn; Enter waits for the next frame.
  if (!has_ring_ && enabled && (focus_.name.empty() || matches(focus_, focus_by_name_, key))) {
    ring_.set(key);
    ring_kind_ = kind;
    has_ring_ = key_press_taken_ = true;
    keep_first_focus();
  }
  return enabled && has_ring_ && ring_ == key;
}

// The focused widget: the cue of the focus moving onto it, and Enter going down on it (or on the
// widget it forwards the press to).
void Ui::take_focus_keys(const WidgetKeyView& key, bool cues, std::string_view forward) {
  if (moved_) {
    moved_ = false;
    if (cues && on_event) on_event(UiEvent::hover_enter);
  }
  if (!enter_down_ || key_press_taken_) return;
  key_press_taken_ = true;
  // The cue is left due rather than played here, because a forwarded press belongs to another
  // widget, which plays it when it is next drawn.
  has_key_press_ = press_cue_due_ = true;
  key_pressed_by_name_ = !forward.empty();
  key_pressed_.set(forward.empty() ? key : WidgetKeyView{forward, {}});
}

Ui::Keyed Ui::track_keys(const WidgetKeyView& key, WidgetKind kind, bool enabled, bool cues, std::string_view forward) {
  Keyed k;
  if (!focus_off_) k.focused = list_focusable(key, kind, enabled);
  if (!redraw_ && k.focused) take_focus_keys(key, cues, forward);
  // The pressed widget need not be the focused one, so it is matched by its own key. The click
  // comes when Enter is lifted, and the first match drawn takes it.
  const bool keyed = has_key_press_ && enabled && matches(key_pressed_, key_pressed_by_name_, key);
  if (keyed && !redraw_) {
    if (press_cue_due_) {
      press_cue_due_ = false;
      if (cues && on_event) on_event(UiEvent::press);
    }
    if (enter_up_ && !key_release_taken_) {
      k.clicked = key_release_taken_ = true;
      has_key_press_ = false;
    }
  }
  k.pressed = keyed && enter_held_;
  return k;
}

void Ui::ring(const Rect& box) {
  constexpr double kOut = 5;
  Shape s;
  s.box = {box.x - kOut, box.y - kOut, box.w + 2 * kOut, box.h + 2 * kOut};
  s.stroke = {255, 214, 64, 255};
  s.stroke_width = 3;
  // Half the outline's height gives round ends up to the cap: a box 20 high gets radius 15, and
  // from 34 on it stays at 22.
  s.radius = std::min(box.h / 2 + kOut, 22.0);
  scene_->add(s);
}

// With an id a widget stays the same when its label or box changes. Without one, equal labels in
// different places are told apart, but a widget that moves counts as a new one.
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
    p.entered = !(hovered_ == key);
    if (p.entered && cues && on_event) on_event(UiEvent::hover_enter);
    // The first widget drawn under the pointer takes the press. Setting pressed_ before the
    // release is looked at lets a press and release within one frame make a click.
    if (input_->left_pressed && !press_taken_) {
      press_taken_ = true;
      pressed_.set(key);
      if (cues && on_event) on_event(UiEvent::press);
    }
    if (input_->left_released && pressed_ == key && !release_taken_) p.clicked = release_taken_ = true;
  }
  // A release off the widget ends the press without a click; this must follow the click test,
  // which needs pressed_.
  if (input_->left_released && pressed_ == key) pressed_.reset();
  p.pressed = p.over && pressed_ == key && input_->left_down;
  return p;
}

bool Ui::clickable(WidgetKind kind, std::string_view label, const Rect& box, bool enabled, bool checked,
                   std::string_view id, bool cues) {
  const WidgetKeyView key = make_id(label, box, id);
  const Pointer p = track_pointer(key, box, enabled, cues);
  if (p.entered) follow_pointer(key);
  const Keyed k = track_keys(key, kind, enabled, cues);
  Widget w;
  w.kind = kind;
  w.label = std::string(label);
  w.box = box;
  w.enabled = enabled;
  w.hover = p.over;
  w.pressed = p.pressed || k.pressed;
  w.checked = checked;
  w.focused = k.focused && keys_in_use_;
  scene_->add(w);
  if (w.focused) ring(box);
  return p.clicked || k.clicked;
}

void Ui::follow_pointer(const WidgetKeyView& key) {
  // A widget that appears under a resting pointer does not pull the focus away from the keys.
  if (!pointer_moved_ || focus_off_ || redraw_) return;
  focus_.set(key);
  focus_by_name_ = false;
}

bool Ui::button(std::string_view label, const Rect& box, bool enabled, std::string_view id) {
  return clickable(WidgetKind::button, label, box, enabled, false, id, true);
}

bool Ui::check_box(std::string_view label, const Rect& box, bool checked, std::string_view id) {
  return clickable(WidgetKind::check_box, label, box, true, checked, id, true);
}

// The thumb alone can be grabbed, not the track. thumb_x changes all through a drag, but true
// comes back only when the drag ends or a key moves the thumb.
bool Ui::slider(std::string_view label, const Rect& box, double& thumb_x, std::string_view id) {
  const WidgetKeyView key = make_id(label, box, id);
  const auto clamp = [&](double x) { return std::clamp(x, box.x, box.x + box.w); };
  thumb_x = clamp(thumb_x);
  const Rect thumb{thumb_x - kSliderThumbWidth / 2, box.y, kSliderThumbWidth, box.h};
  const bool over = thumb.contains(input_->mouse_x, input_->mouse_y);
  if (over) {
    if (!(hovered_ == key)) follow_pointer(key);
    hovered_now_.set(key);
  }
  if (over && input_->left_pressed && !press_taken_ && !redraw_) {
    press_taken_ = true;
    pressed_.set(key);
    // Keeps the thumb from jumping to the pointer: grabbed at 104 with the thumb at 100, the grip
    // is 4, and a pointer at 150 puts the thumb at 146.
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
  const Keyed k = track_keys(key, WidgetKind::slider, true, false);
  if (k.focused && slide_ != 0 && !redraw_ && !(pressed_ == key)) {
    // One key press moves a twentieth of the track, 10 units on a track of 200, and counts at once
    // as a finished drag.
    thumb_x = clamp(thumb_x + slide_ * box.w / 20);
    released = true;
  }
  Widget w;
  w.kind = WidgetKind::slider;
  w.label = std::string(label);
  w.box = box;
  w.hover = over;
  w.pressed = pressed_ == key;
  w.value = box.w > 0 ? (thumb_x - box.x) / box.w : 0;
  w.focused = k.focused && keys_in_use_;
  scene_->add(w);
  // The thumb is centred on thumb_x and hangs half its width over either end, so the ring is
  // widened to enclose it.
  if (w.focused) ring({box.x - kSliderThumbWidth / 2, box.y, box.w + kSliderThumbWidth, box.h});
  return released;
}

// Typing goes to the field last clicked (focused_), apart from the ring of the keys, so one field
// may hold the ring while another takes the text. Enter on the ringed field presses the widget
// named by enter_presses, when given.
bool Ui::text_field(const Rect& box, std::string& text, std::string_view id, std::string_view enter_presses) {
  const Keyed k = track_keys({id, {}}, WidgetKind::text_field, true, false, enter_presses);
  const std::string key(id);
  if (box.contains(input_->mouse_x, input_->mouse_y) && input_->left_pressed && !redraw_) focused_ = key;
  const std::string before = text;
  if (focused_ == key && !redraw_) {
    // Strokes apply in the order they came: "ab", backspace, "c" leaves "ac".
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
  w.focused = k.focused && keys_in_use_;
  scene_->add(w);
  if (w.focused) ring(box);
  return text != before;
}

// Rows pass no cues, so hovering, pressing or moving the focus onto one raises no event.
bool Ui::list_row(std::string_view label, const Rect& box, bool selected, std::string_view id, bool enabled) {
  return clickable(WidgetKind::list_row, label, box, enabled, selected, id, false);
}

// Only adds the bar to the scene: it takes no pointer or keys and is not listed for the focus.
void Ui::scroll_bar(const Rect& track, double thumb_top, double thumb_length) {
  Widget w;
  w.kind = WidgetKind::scroll_bar;
  w.box = track;
  w.value = thumb_top;
  w.extent = thumb_length;
  scene_->add(w);
}

}  // namespace quelt::movie
