/*
 * Adds the panel, its lines and the button to the scene on each call; nothing is kept, and the
 * boxes are used as given, not relative to the panel.
 */
#include "shell/play/result_panel.h"

namespace quelt::play {

bool result_panel(shell::Shell& shell, const movie::Rect& box, const std::vector<PanelLine>& lines,
                  const movie::Rect& ok) {
  auto& scene = shell.rt().scene();
  scene.add(movie::sprite("panel", 1, box));
  for (const PanelLine& l : lines) scene.add(movie::text(l.text, l.box, l.size, movie::Align::center, l.bold));
  return shell.ui().button("ОК", ok);
}

}  // namespace quelt::play
