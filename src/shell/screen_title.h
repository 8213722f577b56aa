#pragma once
// The one style of a screen's title, across the top of its panel: the menus' screens and the
// games' pause pages alike.

#include <string>

#include "platform/movie/scene.h"

namespace quelt::shell {

void screen_title(movie::Scene& scene, const std::string& title, const movie::Rect& panel);

}  // namespace quelt::shell
