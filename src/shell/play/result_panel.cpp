/*
 * Adds the panel sprite, then the title and the lines to the scene, and runs the OK button last;
 * its answer is the result, and nothing is kept from one frame to the next.
 */
#include "shell/play/result_panel.h"

#include "shell/look.h"
#include "shell/screen_title.h"

namespace quelt::play {

bool result_panel(shell::Shell& shell, const movie::Rect& box, const std::string& title,
                  const std::vector<PanelLine>& lines, const movie::Rect& ok) {
  auto& scene = shell.rt().scene();
  scene.add(movie::sprite("panel", 1, box));
  shell::screen_title(scene, title, box);
  for (const PanelLine& l : lines) {
    movie::Text t = movie::text(l.text, l.box, l.size, movie::Align::center, l.bold);
    t.color = l.bold ? shell::look::kTitle : shell::look::kText;
    scene.add(t);
  }
  return shell.ui().button(shell.rt().tr("ОК"), ok);
}

}  // namespace quelt::play
