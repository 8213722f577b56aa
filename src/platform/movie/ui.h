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

#include <functional>
#include <string>
#include <string_view>

#include "platform/movie/input.h"
#include "platform/movie/scene.h"

namespace quelt::movie {

enum class UiEvent { hover_enter, press };

class Ui {
 public:
  static constexpr double kSliderThumbWidth = 20;

  // Called on a button's or check box's hover entry and press; the shell plays its cues here.
  std::function<void(UiEvent)> on_event;

  // Starts a frame: widgets of this frame read `input` and are added to `scene`.
  void begin_frame(const Input& input, Scene& scene);

  // While redrawing, widgets are drawn as they stand and do not act on the pointer or the
  // keyboard. A screen whose widgets changed its state acts first, then throws that drawing away
  // and redraws, so the frame shows the state after the actions.
  void set_redraw(bool on) { redraw_ = on; }

  // A frame on which the widgets are not run because none of them could act: the pointer is still
  // over the widget it was over.
  void skip_frame() { hovered_now_ = hovered_; }

  // A push button; true on the frame the left button is released over it after being pressed
  // over it. A disabled button is drawn but ignores the pointer.
  bool button(std::string_view label, const Rect& box, bool enabled = true, std::string_view id = {});

  // A check box; true when clicked as a button is, and the caller then flips `checked`.
  bool check_box(std::string_view label, const Rect& box, bool checked, std::string_view id = {});

  // A horizontal slider whose thumb sits at `thumb_x` on the travel `box`. A press on the thumb
  // starts a drag that follows the pointer (keeping where the thumb was gripped) within the
  // travel; the drag ends when the left button is released anywhere, and the call then returns
  // true with `thumb_x` at the thumb's final place.
  bool slider(std::string_view label, const Rect& box, double& thumb_x, std::string_view id = {});

  // A single-line text field. The focused field takes the typed text (line breaks and other
  // control characters, which a single line cannot hold, and broken UTF-8 are left out) and
  // Backspace, which removes the last character. A press on a field gives it the focus.
  // True when `text` changed.
  bool text_field(const Rect& box, std::string& text, std::string_view id);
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
    bool clicked = false;  // released over it after being pressed over it
    bool pressed = false;  // held down on it
  };
  static WidgetKeyView make_id(std::string_view label, const Rect& box, std::string_view id);
  // Hover, press and release of one clickable widget; `cues` raises on_event.
  Pointer track_pointer(const WidgetKeyView& key, const Rect& box, bool enabled, bool cues);
  // A button, check box or list row: tracks the pointer, emits the widget, returns the click.
  bool clickable(WidgetKind kind, std::string_view label, const Rect& box, bool enabled, bool checked,
                 std::string_view id, bool cues);

  const Input* input_ = nullptr;
  Scene* scene_ = nullptr;
  WidgetKey hovered_;      // the widget under the pointer on the last frame
  WidgetKey hovered_now_;  // ... on this frame, so far
  WidgetKey pressed_;      // the widget the left button went down on
  std::string focused_;    // the text field with the keyboard focus
  double grip_ = 0;        // where the dragged slider's thumb was gripped, from its centre
  bool redraw_ = false;
  // A press and a release act on one widget each: a quick click that goes down and up within
  // one frame must not also click the widget of the screen it opens.
  bool press_taken_ = false;
  bool release_taken_ = false;
};

}  // namespace quelt::movie
