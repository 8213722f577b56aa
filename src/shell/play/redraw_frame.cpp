#include "shell/play/redraw_frame.h"

namespace quelt::play {

void act_then_redraw(movie::Ui& ui, movie::Scene& scene, const std::function<bool()>& act,
                     const std::function<void()>& redraw) {
  auto& items = scene.items;
  const size_t mark = items.size();
  if (!act()) return;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(mark), items.end());
  ui.set_redraw(true);
  redraw();
  ui.set_redraw(false);
}

}  // namespace quelt::play
