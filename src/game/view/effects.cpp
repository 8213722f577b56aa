#include "game/view/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelt::game {

namespace {

using std::numbers::pi;

// The sparks' pictures ("spark": code a bug colour, or gold or earth; state its shape) and the
// flash ("flash", code 0).
constexpr int kGold = 9, kEarth = 10;
enum Shape { kSparkle = 0, kDroplet = 1, kChip = 2, kConfetti = 3 };

// Pieces on the stage at once, at the most: a destroying bug clearing a whole colour bursts
// dozens of bugs in one frame.
constexpr size_t kMostPieces = 240;

// A piece fades over the last frames of its life.
constexpr int kFadeFrames = 6;

// One size for each picture, whatever the moment: a picture seen at a size new to it while it is
// on the stage at another is drawn afresh for a few frames before the renderer keeps it.
constexpr double kSparkleSize = 20, kDropletSize = 12, kGoldSize = 14, kEmberSize = 12, kClodSize = 9,
                 kConfettiSize = 12, kPopFlashSize = 66, kBlastFlashSize = 192;
constexpr int kPopFlash = 0, kBlastFlash = 2;

}  // namespace

double Effects::uniform() {
  // xorshift32: small, and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ >> 8) / 16777216.0;
}

void Effects::add(const Piece& p) {
  if (pieces_.size() < kMostPieces) pieces_.push_back(p);
}

void Effects::burst(double x, double y, int colour, int step) {
  // A cascade's later steps burst with more sparks, thrown a little further. They stay close by
  // the bug, over what its fading redraws anyway: the renderer redraws only what changes.
  const int k = std::clamp(step, 1, 4);
  flashes_.push_back({x, y, kPopFlashSize, kPopFlash, 5});
  const int count = 3 + k;
  const double speed = 3.4 + 0.5 * k;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * pi * (i + uniform() * 0.6) / count, v = speed * between(0.8, 1.15);
    const bool drop = i % 2 == 1;
    add({x, y, v * std::cos(a), v * std::sin(a), drop ? 0.3 : 0.05, 0.84, drop ? kDropletSize : kSparkleSize, colour,
         drop ? kDroplet : kSparkle, 10 + k});
  }
}

void Effects::blast(double x, double y) {
  flashes_.push_back({x, y, kBlastFlashSize, kBlastFlash, 7});
  // Clods of earth and glowing chips, thrown up within the blast and falling back.
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * pi * (i + uniform() * 0.5) / 6, v = between(3, 4.5);
    const bool ember = i % 2 == 0;
    add({x, y, v * std::cos(a), v * std::sin(a) - 2, 0.35, 0.9, ember ? kEmberSize : kClodSize, ember ? kGold : kEarth,
         kChip, 13, 0, 90.0 * (i % 4)});
  }
}

void Effects::sparkle_round(const movie::Rect& box, int count) {
  for (int i = 0; i < count; ++i) {
    // Along the box's edge, thrown outwards from its middle.
    const double t = between(0, 1);
    const bool across = i % 2 == 0;
    const double px = across ? box.x + box.w * t : (i % 4 == 1 ? box.x : box.x + box.w);
    const double py = across ? (i % 4 == 0 ? box.y : box.y + box.h) : box.y + box.h * t;
    const double dx = px - box.cx(), dy = py - box.cy(), d = std::max(1.0, std::hypot(dx, dy));
    const double v = between(1.5, 3);
    add({px, py, v * dx / d, v * dy / d, 0.02, 0.88, kGoldSize, kGold, kSparkle, 16});
  }
}

void Effects::confetti(int frames) { raining_ = std::max(raining_, frames); }

void Effects::step() {
  if (raining_ > 0) {
    --raining_;
    for (int i = 0; i < 2; ++i)
      add({between(0, 800), -10, between(-0.6, 0.6), between(2, 3.5), 0.02, 0.995, kConfettiSize,
           1 + static_cast<int>(uniform() * 8), kConfetti, 200, 0, uniform() < 0.5 ? 0.0 : 90.0});
  }
  for (Piece& p : pieces_) {
    p.x += p.vx;
    p.y += p.vy;
    p.vx *= p.drag;
    p.vy = p.vy * p.drag + p.gravity;
    ++p.age;
  }
  std::erase_if(pieces_, [](const Piece& p) { return p.age >= p.life || p.y > 620; });
  for (Flash& f : flashes_) ++f.age;
  std::erase_if(flashes_, [](const Flash& f) { return f.age >= f.life; });
}

void Effects::draw(movie::Scene& scene) const {
  for (const Flash& f : flashes_) {
    const double alpha = 1.0 - static_cast<double>(f.age) / f.life;
    scene.add(movie::sprite("flash", f.code, {f.x - f.size / 2, f.y - f.size / 2, f.size, f.size}, 0, 0, alpha));
  }
  for (const Piece& p : pieces_) {
    const double alpha = std::min(1.0, static_cast<double>(p.life - p.age) / kFadeFrames);
    scene.add(
        movie::sprite("spark", p.code, {p.x - p.size / 2, p.y - p.size / 2, p.size, p.size}, p.shape, p.turn, alpha));
  }
}

void Effects::clear() {
  pieces_.clear();
  flashes_.clear();
  raining_ = 0;
}

}  // namespace quelt::game
