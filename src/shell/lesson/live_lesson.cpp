#include "shell/lesson/live_lesson.h"

#include "shell/lesson/push_only_rules.h"

namespace quelt::lesson {

namespace {
// A game's rules, or the pushing board when it hands in none (or its maker makes none).
std::unique_ptr<board::LiveRules> rules_of(const board::LiveRulesMaker& maker) {
  std::unique_ptr<board::LiveRules> rules = maker ? maker() : nullptr;
  return rules ? std::move(rules) : make_push_only_rules();
}
}  // namespace

LiveLesson::LiveLesson(const LessonDef& def, shell::Shell& shell, const board::LiveRulesMaker& rules)
    : LessonFrame(def), rules_(rules_of(rules)) {
  // Drawn before show(), which puts the same bug in the demonstration's shot.
  bug_ = draw_bug(shell);
  rules_->start(def.initial, def.n);
  demonstration_.show(def.initial, {Side::left, 1, bug_, {}, {}});
  turn_ready();
}

int LiveLesson::draw_bug(shell::Shell& shell) const {
  return def_.live_bug ? def_.live_bug : 11 + shell.rt().random(8);
}

void LiveLesson::turn_ready() {
  // The constructor's call makes this 1, so the third settled shot brings it to 4.
  if (++settled_turns_ >= 4) complete();
}

// The shot's result plays out on the practice board; the next shot waits until it is over.
void LiveLesson::settle(shell::Shell& shell, bool paused) {
  std::vector<std::string> cues;
  const bool ready = !paused && rules_->step(shell.rt().random_source(), cues);
  for (const std::string& cue : cues) shell.snd(cue);
  if (!ready) return;
  settling_ = false;
  practice_.set(rules_->cells());
  if (!def_.live_bug) bug_ = draw_bug(shell);
  turn_ready();
}

// The practice gun follows the pointer while the button is up and holds its line while it is
// down; the release shoots once the gun stands on it.
void LiveLesson::aim(shell::Shell& shell, double px, double py) {
  const movie::Input& in = shell.rt().input();
  Gun& gun = practice_.gun();
  const bool strong = bug_ >= 11 && bug_ <= 18;
  gun.frame(px, py, mouse_downed_);
  if (hands().released() && mouse_downed_) {
    mouse_downed_ = false;
    if (strong) shell.sndstop("power_pump");
    if (gun.ready_to_shoot && rules_->shoot(gun.target, bug_)) {
      shell.snd(strong ? "power_start" : "bugs_hit_" + std::to_string(1 + shell.rt().random(3)));
      settling_ = true;
    } else if (gun.ready_to_shoot) {
      shell.snd("bad_move");
    }
  }
  if (trigger_pressed(in)) {
    mouse_downed_ = true;
    if (strong) shell.snd("power_pump");
  }
}

void LiveLesson::play(shell::Shell& shell, bool paused) {
  auto& scene = shell.rt().scene();
  demonstration_.tick(shell, paused);

  if (settling_) {
    practice_.set(rules_->cells());
    practice_.draw(scene);
    settle(shell, paused);
    return;
  }

  const double px = hands().point().x, py = hands().point().y;
  if (!paused) aim(shell, px, py);
  charge_ = mouse_downed_ && !paused ? charge_ + 1 : 0;
  practice_.set(rules_->cells());
  practice_.draw(scene);
  if (settling_) return;
  practice_.draw_gun(scene, bug_, 1.0 + 0.04 * ((charge_ / 2) % 4));
  if (!paused) practice_.draw_outline(scene, aim_at(px, py, kLessonCell, def_.n), bug_);
}

}  // namespace quelt::lesson
