#pragma once
// The keys every desktop game answers whatever screen shows: F11 and Alt+Enter switch between
// full screen and the window, Alt+F4 closes the window. They never reach the movie.

#include "platform/window/window.h"

namespace quelt::host {

enum class Shortcut { none, switch_display_mode, close };

// What a key press means to the host; none for every key the movie should see.
Shortcut shortcut_of(const window::Event& key_down);

}  // namespace quelt::host
