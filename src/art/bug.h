#pragma once
// The bugs of the boards, the gun and the lessons, seen from above, head up, in a 100 x 100
// drawing that the caller scales to the sprite's box.

#include <cairo.h>

namespace quelt::art {

enum class BugType { plain, universal, rainbow, strong, strong_universal, destroying, bomb, landed, none };

struct BugKind {
  BugType type = BugType::none;
  int colour = 0;  // 1 to 8, 9 for universal; the colour hit, for a landed destroying bug
};

// 1-8 plain, 9 universal, 10 rainbow, 11-18 strong, 19 strong universal, 20 destroying,
// 21-28 bomb, 31-39 landed destroying bug; anything else is none.
BugKind bug_kind(int code);

// Draws the bug of `code` (false, drawing nothing, for a code without a picture); `lit` adds the
// glow of a highlighted bug.
bool draw_bug(cairo_t* cr, int code, bool lit);

}  // namespace quelt::art
