#pragma once
// quelt-headless's view of a scene: one line an item, back to front, each with its stage
// rectangle right after the frame number.

#include <ostream>

#include "platform/movie/scene.h"

namespace quelt::host {

void dump_scene(const movie::Scene& scene, long frame, std::ostream& out);

}  // namespace quelt::host
