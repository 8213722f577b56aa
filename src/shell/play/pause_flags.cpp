/*
 * Reads the host's two variables and the pad's presses once, in the constructor. The resets write
 * to the runtime and leave that snapshot alone, so the getters still answer as the frame began.
 */
#include "shell/play/pause_flags.h"

namespace quelt::play {

namespace {
constexpr const char* kEscape = "escape_downed";
constexpr const char* kDeactivated = "deactivated";
}  // namespace

PauseFlags::PauseFlags(movie::MovieRuntime& rt)
    : rt_(rt),
      escape_(rt.get(kEscape).is_text("true")),
      deactivated_(rt.get(kDeactivated).is_text("true")),
      start_(rt.input().pressed.has(movie::Key::pad_start)),
      back_(rt.input().pressed.has(movie::Key::pad_b)) {}

void PauseFlags::reset_escape() { rt_.set(kEscape, false); }

void PauseFlags::reset_cause() {
  // Chosen from the snapshot: a second call on the same object clears the same variable again, not
  // the other one.
  if (escape_ || deactivated_) rt_.set(escape_ ? kEscape : kDeactivated, false);
}

void PauseFlags::reset_both() {
  rt_.set(kEscape, false);
  rt_.set(kDeactivated, false);
}

}  // namespace quelt::play
