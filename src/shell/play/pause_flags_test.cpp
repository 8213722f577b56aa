/*
 * Checks which host variables the resets clear and which values count as set. A table of cases
 * goes through one helper, which builds a fresh runtime, raises the flags asked for, calls the
 * reset through a member pointer and returns what still stands.
 */
#include "shell/play/pause_flags.h"

#include <gtest/gtest.h>

namespace quelt::play {
namespace {

// The host writes "true"; the movie sets a flag back to false.
struct Flags {
  bool escape, deactivated;
};

Flags after(Flags set, void (PauseFlags::*reset)()) {
  movie::SeededRandom random(1);
  movie::MovieRuntime rt("LNX 8,0,24,0", random);
  if (set.escape) rt.set("escape_downed", "true");
  if (set.deactivated) rt.set("deactivated", "true");
  PauseFlags flags(rt);
  (flags.*reset)();
  // Read from the runtime, since the getters of `flags` keep their values from construction and
  // would not show the reset.
  return {rt.get("escape_downed").is_text("true"), rt.get("deactivated").is_text("true")};
}

TEST(PauseFlags, EachResetSetsBackWhatItSays) {
  struct Case {
    Flags set;
    void (PauseFlags::*reset)();
    Flags left;
    const char* what;
  } cases[] = {
      {{true, true}, &PauseFlags::reset_cause, {false, true}, "both stand: the cause is Escape"},
      {{false, true}, &PauseFlags::reset_cause, {false, false}, "focus loss alone"},
      {{true, true}, &PauseFlags::reset_escape, {false, true}, "the menus leave focus loss alone"},
      {{true, true}, &PauseFlags::reset_both, {false, false}, "both"},
  };
  for (const Case& c : cases) {
    const Flags left = after(c.set, c.reset);
    EXPECT_EQ(left.escape, c.left.escape) << c.what;
    EXPECT_EQ(left.deactivated, c.left.deactivated) << c.what;
  }
}

TEST(PauseFlags, OnlyTheTextTrueCounts) {
  movie::SeededRandom random(1);
  movie::MovieRuntime rt("LNX 8,0,24,0", random);
  rt.set("escape_downed", true);  // a boolean the movie wrote, not the host's text
  rt.set("deactivated", "false");
  // Each check builds its own PauseFlags: one made here and kept would not see the value set
  // below.
  EXPECT_FALSE(PauseFlags(rt).any());
  rt.set("deactivated", "true");
  EXPECT_TRUE(PauseFlags(rt).deactivated());
}

}  // namespace
}  // namespace quelt::play
