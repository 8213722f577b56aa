#pragma once
// Plays a game clip in-process the way the root would, with a pointer and keys, for the tests of
// the games and lessons: the frame loop, the widgets, and a shell that records what is asked of it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/movie/movie.h"
#include "platform/movie/random.h"
#include "shell/lesson/make_lesson.h"
#include "shell/shell.h"

namespace quelt::shell::testing {

class ClipDriver final : public Shell {
 public:
  using Maker = std::function<std::unique_ptr<shell::GameClip>(shell::Shell&)>;
  explicit ClipDriver(Maker make, uint64_t seed = 1)
      : make_(std::move(make)), control_(std::make_unique<movie::SeededRandom>(seed)) {
    control_.LoadMovie(std::make_unique<Host>(*this));
  }

  // The clip is made on the first frame, as on entry to its frame.
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void mouse(double x, double y) { input_.mouse_x = x, input_.mouse_y = y; }
  void down() { input_.left_down = true; }
  void up() { input_.left_down = false; }
  void click(double x, double y) {  // move, press, one frame, release, one frame
    mouse(x, y);
    down();
    frame();
    up();
    frame();
  }
  void key(movie::Key k) {  // down for one frame, seen up on the next
    key_down(k);
    frame();
    key_up(k);
  }
  void key_down(movie::Key k) {
    input_.press(k);
    input_.pressed.add(k);
    input_.held.add(k);
  }
  void key_up(movie::Key k) {
    input_.held.remove(k);
    input_.lifted.add(k);
  }
  void host_flag(const std::string& name) { control_.SetVariable(name, "true"); }
  void set(const std::string& name, const std::string& value) { control_.SetVariable(name, value); }
  // Clicks the centre of the button labelled so, as quelt-headless's `press` finds it; false if
  // there is none.
  bool press(const std::string& label) {
    const movie::Widget* w = movie::find_button(control_.scene(), label);
    if (!w) return false;
    click(w->box.cx(), w->box.cy());
    return true;
  }

  const movie::Value& var(const std::string& name) const { return control_.GetVariable(name); }
  bool shows_text(const std::string& part) const {
    for (const movie::Item& item : control_.scene().items)
      if (const auto* t = std::get_if<movie::Text>(&item))
        if (t->text.find(part) != std::string::npos) return true;
    return false;
  }
  template <class T>
  std::vector<T> items() const {
    std::vector<T> out;
    for (const movie::Item& item : control_.scene().items)
      if (const auto* x = std::get_if<T>(&item)) out.push_back(*x);
    return out;
  }
  std::vector<movie::Command> commands;  // every command sent, in order
  std::vector<std::string> sounds, musics, frames_gone_to;

  // Shell
  movie::MovieRuntime& rt() override { return *rt_; }
  movie::Ui& ui() override { return ui_; }
  void snd(const std::string& cue) override { sounds.push_back(cue); }
  void sndstop(const std::string&) override {}
  void music(const std::string& name) override { musics.push_back(name); }
  void musicstop(const std::string&) override {}
  void goto_frame(const std::string& label) override { frames_gone_to.push_back(label); }
  std::unique_ptr<play::Lesson> make_lesson(std::string_view name, const board::LiveRulesMaker& rules) override {
    return lesson::make_lesson(name, *this, rules);
  }
  const config::TuningTable* adv_vars() const override { return nullptr; }
  const config::TuningTable* endl_vars() const override { return nullptr; }
  const config::TuningTable* vol_vars() const override { return nullptr; }

  const movie::Scene& scene() const { return control_.scene(); }
  uint64_t picture() const { return control_.picture(); }  // changes when a frame draws anew

 private:
  class Host final : public movie::Movie {
   public:
    explicit Host(ClipDriver& d) : d_(d) {}
    void tick(movie::MovieRuntime& rt) override {
      d_.rt_ = &rt;
      d_.ui_.begin_frame(rt.input(), rt.scene(), rt.acting());
      if (!d_.clip_) d_.clip_ = d_.make_(d_);
      d_.clip_->tick(d_);
    }

   private:
    ClipDriver& d_;
  };

  void frame() {
    input_.left_pressed = input_.left_down && !was_down_;
    input_.left_released = !input_.left_down && was_down_;
    was_down_ = input_.left_down;
    for (movie::Command& c : control_.advance(input_)) commands.push_back(std::move(c));
    input_.strokes.clear();
    input_.pressed.clear();
    input_.lifted.clear();
  }
  Maker make_;
  movie::MovieControl control_;
  movie::MovieRuntime* rt_ = nullptr;
  movie::Ui ui_;
  std::unique_ptr<shell::GameClip> clip_;
  movie::Input input_;
  bool was_down_ = false;
};

}  // namespace quelt::shell::testing
