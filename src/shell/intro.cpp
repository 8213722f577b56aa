#include "shell/intro.h"

#include <algorithm>
#include <cmath>

#include "platform/movie/tween.h"

namespace quelt::shell {

namespace {

// The share of the way from frame `from` to frame `to`, 0..1.
double progress(int frame, int from, int to) {
  return std::clamp(static_cast<double>(frame - from) / (to - from), 0.0, 1.0);
}

// Fades in over the first frames of [first, last] and out over its last ones.
double fade(int frame, int first, int last, int in, int out) {
  return std::min(progress(frame, first, first + in), 1.0 - progress(frame, last - out, last));
}

void logo(movie::Scene& scene, int code, double scale, double rotation, double alpha) {
  const double size = 340 * scale;
  scene.add(movie::sprite("logo", code, {400 - size / 2, 280 - size / 2, size, size}, 0, rotation,
                          std::clamp(alpha, 0.0, 1.0)));
}

// A file of bugs crossing the foot of the stage through the whole intro.
void marching_bugs(movie::Scene& scene, int frame) {
  const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 8; ++i) {
    const double t = frame - kIntroFirstFrame;
    scene.add(movie::sprite("bug", codes[i], {-90 + 4.6 * t - 64.0 * i, 514 + 6 * std::sin((t + 9 * i) / 4.0), 46, 46},
                            0, 90 + 8 * std::sin((t + 5 * i) / 3.0)));
  }
}

// The seal's motto under it, once the seal has turned into place, fading as the seal does.
void motto(movie::MovieRuntime& rt, double alpha) {
  if (alpha <= 0) return;
  movie::Text t = movie::text(rt.tr("СДЕЛАНО С ЛЮБОВЬЮ\nК ЖУКАМ"), {100, 358, 600, 76}, 23, movie::Align::center, true);
  t.min_size = 14;
  t.color = {47, 90, 28, static_cast<uint8_t>(200 * alpha)};
  t.box.x += 2;
  t.box.y += 2;
  rt.scene().add(t);
  t.color = {255, 242, 200, static_cast<uint8_t>(255 * alpha)};
  t.box.x -= 2;
  t.box.y -= 2;
  rt.scene().add(t);
}

}  // namespace

void draw_intro(movie::MovieRuntime& rt, int frame) {
  movie::Scene& scene = rt.scene();
  scene.add(movie::sprite("background", 10, {0, 0, 800, 600}));
  if (frame <= 159) {
    const double grow = movie::ease_out_quad(progress(frame, 90, 120));
    logo(scene, 1, 0.8 + 0.2 * grow, 0, fade(frame, 90, 159, 15, 10));
  } else if (frame <= 249) {
    const double turn = movie::ease_out_quad(progress(frame, 160, 190));
    const double alpha = fade(frame, 160, 249, 12, 12);
    logo(scene, 2, 0.6 + 0.4 * turn, -120 * (1 - turn), alpha);
    motto(rt, std::min(alpha, progress(frame, 190, 196)));
  } else {
    const double settle = movie::ease_out_quad(progress(frame, 250, 262));
    logo(scene, 3, 1.35 - 0.35 * settle, 0, progress(frame, 250, 258));
  }
  marching_bugs(scene, frame);
}

}  // namespace quelt::shell
