#include "host/shortcuts.h"

namespace quelt::host {

Shortcut shortcut_of(const window::Event& key_down) {
  using movie::Key;
  if (key_down.key == Key::f11 || (key_down.alt && key_down.key == Key::enter)) return Shortcut::switch_display_mode;
  // Most window managers take Alt+F4 themselves and close the window; without one it comes here.
  if (key_down.alt && key_down.key == Key::f4) return Shortcut::close;
  return Shortcut::none;
}

}  // namespace quelt::host
