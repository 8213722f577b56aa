#pragma once
// Immediate-mode widgets: the call that hit-tests the pointer also emits the widget into the
// scene, so what is drawn is what is clicked. A widget is known across frames by its id (its
// label and box unless one is given), which is how a press is matched with its release.
//
// What each widget puts into the scene (movie::Widget):
// - button: label, box, enabled, hover, pressed. `checked` is never set.
// - check_box: label, box (the whole clickable area, the box square at its left, box.h wide),
//   checked = ticked.
// - slider: label, box = the thumb's travel (its centre runs from box.x to box.x + box.w),
//   value = the thumb's place on it, 0..1; the thumb is kSliderThumbWidth wide and box.h high;
//   pressed while it is dragged.
// - text_field: label = the field's whole text, box, checked = it has the keyboard focus.
// - list_row: label, box, enabled, checked = the selected row.
// - scroll_bar: box = the track, value = the thumb's top, extent = its length, in stage units.
//
// The keys and the pad reach the same widgets through a focus: the arrow keys, Tab and the pad's
// directions move it among the buttons, check boxes, sliders, list rows and text fields in the
// order they are drawn, wrapping, past the disabled ones; Enter and the pad's A going down press
// the focused widget and coming up click it, as the left button does over it, with the same cues;
// Left and Right move a focused slider's thumb 5 % of its travel. A text field keeps the arrows
// to itself, and Enter there presses the widget it names. The focus shows as a ring (`focused` set
// on the widget, and a Shape round it) only once a key or the pad has been used, and hides again
// when the pointer moves, so that a mouse player's screens never show it; a pointer that moves
// onto a widget takes the focus there.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie/input.h"
#include "platform/movie/scene.h"

namespace quelt::movie {

enum class UiEvent { hover_enter, press };

// The keys that move the focus and press the focused widget.
inline constexpr Keys kFocusNext{Key::down, Key::right, Key::tab, Key::pad_down, Key::pad_right};
inline constexpr Keys kFocusBack{Key::up, Key::left, Key::pad_up, Key::pad_left};
inline constexpr Keys kFocusPress{Key::enter, Key::pad_a};

class Ui {
 public:
  static constexpr double kSliderThumbWidth = 20;

  // Called on a button's or check box's hover entry and press; the shell plays its cues here.
  std::function<void(UiEvent)> on_event;

  // Starts a frame: widgets of this frame read `input` and are added to `scene`; `acting` are the
  // keys that act on it, their repeats while held among them (MovieRuntime::acting).
  void begin_frame(const Input& input, Scene& scene, Keys acting);
  void begin_frame(const Input& input, Scene& scene) { begin_frame(input, scene, input.pressed); }

  // While redrawing, widgets are drawn as they stand and do not act on the pointer or the
  // keyboard. A screen whose widgets changed its state acts first, then throws that drawing away
  // and redraws, so the frame shows the state after the actions.
  void set_redraw(bool on);

  // A frame on which the widgets are not run because none of them could act: the pointer is still
  // over the widget it was over.
  void skip_frame();

  // A new set of widgets begins (a screen, a page, a panel): the focus goes to the widget of this
  // id or label, or when there is none, or it is disabled, to the first enabled one after it.
  void focus_start(std::string_view name = {});
  // Widgets drawn while this is on take no focus: a game's own controls, which have keys of their
  // own.
  void set_focus_off(bool off) { focus_off_ = off; }
  // What follows covers every widget drawn before it on this frame, which takes the focus no more.
  void cover();
  // The keys or the pad have been used since the pointer last moved: the ring and the key hints show.
  bool keys_in_use() const { return keys_in_use_; }
  // The pointer is not where it was on the last frame.
  bool pointer_moved() const { return pointer_moved_; }

  // A push button; true on the frame the left button is released over it after being pressed
  // over it. A disabled button is drawn but ignores the pointer.
  bool button(std::string_view label, const Rect& box, bool enabled = true, std::string_view id = {});

  // A check box; true when clicked as a button is, and the caller then flips `checked`.
  bool check_box(std::string_view label, const Rect& box, bool checked, std::string_view id = {});

  // A horizontal slider whose thumb sits at `thumb_x` on the travel `box`. A press on the thumb
  // starts a drag that follows the pointer (keeping where the thumb was gripped) within the
  // travel; the drag ends when the left button is released anywhere, and the call then returns
  // true with `thumb_x` at the thumb's final place. Left and Right move a focused thumb by a
  // twentieth of the travel, and it returns true as when a drag ends.
  bool slider(std::string_view label, const Rect& box, double& thumb_x, std::string_view id = {});

  // A single-line text field. The focused field takes the typed text (line breaks and other
  // control characters, which a single line cannot hold, and broken UTF-8 are left out) and
  // Backspace, which removes the last character. A press on a field gives it the focus. Enter,
  // while the keys' focus is on it, presses the widget labelled `enter_presses`, drawn after it.
  // True when `text` changed.
  bool text_field(const Rect& box, std::string& text, std::string_view id, std::string_view enter_presses = {});
  void focus(std::string_view id) { focused_ = std::string(id); }
  bool focused(std::string_view id) const { return focused_ == id; }

  // One row of a list; true when clicked as a button is (without the button cues). A disabled
  // row (an empty one) is drawn but ignores the pointer.
  bool list_row(std::string_view label, const Rect& box, bool selected, std::string_view id = {}, bool enabled = true);

  // A scroll bar's track and thumb; drawn only, its buttons are separate.
  void scroll_bar(const Rect& track, double thumb_top, double thumb_length);

  const Input& input() const { return *input_; }
  Scene& scene() { return *scene_; }

 private:
  // A widget's identity across frames: the id it was given, else its label and its box. Widgets
  // name themselves with a view; a key is stored, reusing its storage, only when it changes.
  struct WidgetKeyView {
    std::string_view name;
    Rect box;
  };
  struct WidgetKey {
    std::string name;
    Rect box;
    bool operator==(const WidgetKeyView& k) const { return name == k.name && box == k.box; }
    void set(const WidgetKeyView& k) {
      name.assign(k.name);
      box = k.box;
    }
    void reset() { set({}); }
  };
  struct Pointer {
    bool over = false;     // the pointer is over the widget (and it is enabled)
    bool entered = false;  // ... and was not on the last frame
    bool clicked = false;  // released over it after being pressed over it
    bool pressed = false;  // held down on it
  };
  // A widget that takes the focus, as it was drawn.
  struct Focusable {
    WidgetKey key;
    bool enabled = true;
    WidgetKind kind = WidgetKind::button;
  };
  // What the keys do to one focusable widget on this frame.
  struct Keyed {
    bool focused = false;  // the focus is on it
    bool clicked = false;  // Enter came up on it after going down on it
    bool pressed = false;  // Enter is held down on it
  };
  static WidgetKeyView make_id(std::string_view label, const Rect& box, std::string_view id);
  // Hover, press and release of one clickable widget; `cues` raises on_event.
  Pointer track_pointer(const WidgetKeyView& key, const Rect& box, bool enabled, bool cues);
  // A button, check box or list row: tracks the pointer, emits the widget, returns the click.
  bool clickable(WidgetKind kind, std::string_view label, const Rect& box, bool enabled, bool checked,
                 std::string_view id, bool cues);

  // The focus: where it stands among `list`, the moves and presses of the frame's keys, and each
  // widget's part in them as it is drawn; `forward` names the widget Enter presses in its stead.
  static bool matches(const WidgetKey& key, bool by_name, const WidgetKeyView& k);
  void resolve_focus(const std::vector<Focusable>& list);
  void move_focus(int by);
  void keep_first_focus();
  // The keys of a frame that move the focus, or a focused slider's thumb.
  void steer(Keys acting);
  // Lists a widget among those the focus can reach; whether it has the focus.
  bool list_focusable(const WidgetKeyView& key, WidgetKind kind, bool enabled);
  void take_focus_keys(const WidgetKeyView& key, bool cues, std::string_view forward);
  Keyed track_keys(const WidgetKeyView& key, WidgetKind kind, bool enabled, bool cues, std::string_view forward = {});
  // The pointer came onto a widget: the focus follows it there.
  void follow_pointer(const WidgetKeyView& key);
  // The ring round a focused widget, drawn over it.
  void ring(const Rect& box);

  const Input* input_ = nullptr;
  Scene* scene_ = nullptr;
  WidgetKey hovered_;      // the widget under the pointer on the last frame
  WidgetKey hovered_now_;  // ... on this frame, so far
  WidgetKey pressed_;      // the widget the left button went down on
  std::string focused_;    // the text field with the keyboard focus
  double grip_ = 0;        // where the dragged slider's thumb was gripped, from its centre
  double last_mouse_x_ = 0, last_mouse_y_ = 0;
  bool redraw_ = false;
  // A press and a release act on one widget each: a quick click that goes down and up within
  // one frame must not also click the widget of the screen it opens.
  bool press_taken_ = false;
  bool release_taken_ = false;

  std::vector<Focusable> last_, now_;  // the widgets that took the focus on the last frame, on this one
  bool rebuild_ = false;               // a redraw is under way: it draws the list afresh
  WidgetKey focus_;                    // the widget the focus was put on ...
  bool focus_by_name_ = true;          // ... by its id or label alone
  WidgetKey ring_;                     // where the focus stands on this frame, if anywhere
  bool has_ring_ = false;
  WidgetKind ring_kind_ = WidgetKind::button;
  bool focus_off_ = false;
  bool keys_in_use_ = false;
  bool pointer_moved_ = false;
  bool moved_ = false;     // the focus moved on this frame: its widget sounds as the pointer entering does
  int slide_ = 0;          // a focused slider's step on this frame: -1, 0 or 1
  WidgetKey key_pressed_;  // the widget Enter went down on ...
  bool key_pressed_by_name_ = false;
  bool has_key_press_ = false;
  bool press_cue_due_ = false;  // ... whose press cue is yet to sound
  bool enter_down_ = false, enter_up_ = false, enter_held_ = false;
  bool key_press_taken_ = false, key_release_taken_ = false;
};

}  // namespace quelt::movie
