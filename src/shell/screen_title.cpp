/*
 * Draws the title twice: a translucent dark copy as its shadow, then the light text 2 units
 * further up and left, added after it.
 */
#include "shell/screen_title.h"

namespace quelt::shell {

void screen_title(movie::Scene& scene, const std::string& title, const movie::Rect& panel) {
  movie::Text shadow = movie::text(title, {panel.x + 2, panel.y + 16, panel.w, 36}, 28, movie::Align::center, true);
  shadow.color = {40, 24, 8, 200};
  scene.add(shadow);
  movie::Text t = shadow;
  t.box.x -= 2;
  t.box.y -= 2;
  t.color = {255, 230, 150, 255};
  scene.add(t);
}

}  // namespace quelt::shell
