#pragma once
// Immediate-mode widgets: the call that hit-tests the pointer also emits the widget into the
// scene, so what is drawn is what is clicked. A widget is known across frames by its id (its
// label and box unless one is given), which is how a press is matched with its release.

#include <functional>
#include <string>
#include <string_view>

#include "platform/movie/input.h"
#include "platform/movie/scene.h"

namespace quelt::movie {

enum class UiEvent { hover_enter, press };

class Ui {
 public:
  // Called on a button's hover entry and press; the shell plays its cues here.
  std::function<void(UiEvent)> on_event;

  // Starts a frame: widgets of this frame read `input` and are added to `scene`.
  void begin_frame(const Input& input, Scene& scene);

  // A push button; true on the frame the left button is released over it after being pressed
  // over it. A disabled button is drawn but ignores the pointer.
  bool button(std::string_view label, const Rect& box, bool enabled = true, std::string_view id = {});

  const Input& input() const { return *input_; }
  Scene& scene() { return *scene_; }

 private:
  std::string make_id(std::string_view label, const Rect& box, std::string_view id) const;

  const Input* input_ = nullptr;
  Scene* scene_ = nullptr;
  std::string hovered_;       // the widget under the pointer on the last frame
  std::string hovered_now_;   // ... on this frame, so far
  std::string pressed_;       // the widget the left button went down on
};

}  // namespace quelt::movie
