#pragma once
// Adding a picture of art/ to the scene, as every view of the two games does.

#include "platform/movie/scene.h"

namespace quelt::game {

inline void add_sprite(movie::Scene& scene, const char* art, int code, int state, const movie::Rect& box,
                       double rotation = 0, double alpha = 1) {
  movie::Sprite s;
  s.art = art;
  s.code = code;
  s.state = state;
  s.box = box;
  s.rotation = rotation;
  s.alpha = alpha;
  scene.add(s);
}

}  // namespace quelt::game
