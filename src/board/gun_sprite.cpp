/*
 * Finds the gun's point on its ring once and uses it for both sprites, so the bug shares the gun's
 * place and facing.
 */
#include "board/gun_sprite.h"

namespace quelt::board {

void draw_gun(movie::Scene& scene, const Placement& at, const Gun& gun, double dist, int code, double bug_scale) {
  const auto p = gun.ring.point(gun.pos, at.cell, dist);
  scene.add(movie::sprite("gun", code, at.cell_box(p.x, p.y, 1.2), 0, p.facing));
  scene.add(movie::sprite("bug", code, at.cell_box(p.x, p.y, bug_scale), 0, p.facing));
}

}  // namespace quelt::board
