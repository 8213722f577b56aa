/*
 * Moves falling bugs one frame at a time, drops those that are done and draws the rest fainter as
 * they age.
 */
#include "board/fallers.h"

#include <algorithm>

namespace quelt::board {

namespace {
constexpr int kFallFrames = 30;
constexpr double kGravity = 1.6;
constexpr double kBelowStage = 650;
}  // namespace

void step_fallers(std::vector<Faller>& fallers) {
  for (Faller& f : fallers) {
    f.x += f.vx;
    f.y += f.vy;
    // Added after the move, so a `vy` of -8 lifts the bug 8 units this frame and 6.4 the next.
    f.vy += kGravity;
    f.rotation += f.spin;
    ++f.age;
  }
  std::erase_if(fallers, [](const Faller& f) { return f.y > kBelowStage || f.age >= kFallFrames; });
}

void draw_fallers(movie::Scene& scene, const std::vector<Faller>& fallers, double size) {
  for (const Faller& f : fallers) {
    scene.add(movie::sprite("bug", f.code, {f.x - size / 2, f.y - size / 2, size, size}, 0, f.rotation,
                            std::max(0.0, 1.0 - f.age / static_cast<double>(kFallFrames))));
  }
}

}  // namespace quelt::board
