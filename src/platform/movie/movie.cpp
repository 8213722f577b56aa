/*
 * Runs the movie frame by frame and keeps the state its scripts see. `advance` stores the input,
 * works out which keys act, ticks the movie and hands back the commands that piled up in the
 * outbox. A change counter rises whenever the input, a root variable or the translation changes.
 * Two scenes trade places each frame, so the last picture can be shown again without a copy.
 */
#include "platform/movie/movie.h"

#include <utility>

namespace quelt::movie {

const Value& MovieRuntime::get(std::string_view name) const {
  static const Value undefined;
  auto it = vars_.find(name);
  return it == vars_.end() ? undefined : it->second;
}

void MovieRuntime::set(const std::string& name, Value value) {
  if (value.is_undefined()) {
    if (vars_.erase(name)) ++changes_;
    return;
  }
  auto [it, added] = vars_.try_emplace(name);
  // Writing the value a variable already has is no change, so pictures drawn from it may stand.
  if (!added && it->second == value) return;
  it->second = std::move(value);
  ++changes_;
}

std::string MovieRuntime::tr(std::string_view russian) const {
  const std::string* text = translation_ ? translation_->text(russian) : nullptr;
  return text ? *text : std::string(russian);
}

std::string MovieRuntime::tr(std::string_view russian, std::string_view russian_plural, long n) const {
  // Negating after the cast to unsigned also holds for the lowest long, which has no positive
  // counterpart. Both 1 and -1 count as one.
  const unsigned long count = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  const std::string* text = translation_ ? translation_->plural(russian, russian_plural, count) : nullptr;
  if (text) return *text;
  return std::string(count == 1 ? russian : russian_plural);
}

std::string_view MovieRuntime::language() const {
  if (translation_) return translation_->language();
  return "ru";
}

void MovieRuntime::fscommand(std::string name, std::string arg) {
  outbox_.push_back({std::move(name), std::move(arg)});
}

// `random_` is declared before `rt_` and so is set first; the runtime keeps a reference to what it
// points to.
MovieControl::MovieControl(std::unique_ptr<RandomSource> random, std::string version)
    : random_(std::move(random)), rt_(std::move(version), *random_) {}

void MovieControl::LoadMovie(std::unique_ptr<Movie> movie) { movie_ = std::move(movie); }

void MovieControl::set_translation(std::shared_ptr<const Translation> translation) {
  // Compares the objects, not their words: another object with equal texts still counts as a
  // change.
  if (translation == rt_.translation_) return;
  rt_.translation_ = std::move(translation);
  ++rt_.changes_;  // every picture with words in it changes
}

void MovieControl::SetVariable(const std::string& name, const std::string& value) { rt_.set(name, Value(value)); }

std::vector<Command> MovieControl::advance(const Input& input) {
  // Two quick clicks in a row make two equal inputs; each is a change all the same. So is every
  // frame a key is held on, which may repeat its action.
  const bool events = input.left_pressed || input.left_released || input.wheel != 0 || !input.strokes.empty() ||
                      input.held.any() || input.pressed.any() || input.lifted.any();
  if (events || !(input == rt_.input_)) {
    rt_.input_ = input;
    ++rt_.changes_;
  }
  rt_.acting_ = input.pressed;
  for (int i = 0; i < kKeyCount; ++i) {
    const Key k = static_cast<Key>(i);
    long& down_at = rt_.down_at_[static_cast<size_t>(i)];
    if (input.pressed.has(k)) down_at = rt_.frame_;
    // A key pressed on frame 1 and held acts on 1, then on 9 (held for 8), 12 and 15.
    const long held_for = rt_.frame_ - down_at;
    if (input.held.has(k) && held_for >= MovieRuntime::kKeyRepeatDelay &&
        (held_for - MovieRuntime::kKeyRepeatDelay) % MovieRuntime::kKeyRepeatPeriod == 0)
      rt_.acting_.add(k);
  }
  // The last picture is kept aside, so that a frame may show it again without drawing it.
  std::swap(rt_.scene_, rt_.last_);
  rt_.scene_.clear();
  rt_.keep_ = false;
  if (movie_) movie_->tick(rt_);
  // Swapping back makes the last picture current again; what this tick drew lands in `last_` and
  // is cleared on the next frame.
  if (rt_.keep_) std::swap(rt_.scene_, rt_.last_);
  else ++picture_;
  // Counted after the tick, so the first tick reads frame 0.
  ++rt_.frame_;
  return std::exchange(rt_.outbox_, {});
}

}  // namespace quelt::movie
