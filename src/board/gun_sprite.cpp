/*
 * Adds two sprites at one ring point, the gun and then its bug, with the same code and rotation so
 * they turn together.
 */
#include "board/gun_sprite.h"

namespace quelt::board {

void draw_gun(movie::Scene& scene, const Placement& at, const Gun& gun, double dist, int code, double bug_scale) {
  const auto p = gun.ring.point(gun.pos, at.cell, dist);
  movie::Sprite g;
  g.art = "gun";
  g.code = code;
  g.box = at.cell_box(p.x, p.y, 1.2);
  g.rotation = p.facing;
  scene.add(g);
  movie::Sprite b;
  b.art = "bug";
  b.code = code;
  b.box = at.cell_box(p.x, p.y, bug_scale);
  b.rotation = p.facing;
  scene.add(b);
}

}  // namespace quelt::board
