#pragma once
// What makes a moment of play feel like one: sparks when bugs burst (more of them, and further,
// the longer a cascade runs), a flash and flying earth when a bomb goes off, gold round a combo's
// banner, confetti when a level is won.
//
// Effects are pictures only: they never touch the rules, and their chance comes from a generator
// of their own, never the movie's, so a recorded game replays the same. They move once a frame,
// at the game's 25 frames a second, and rest when the last piece has gone: a still board draws
// nothing new. Every piece is one of a few small pictures at a few sizes, moved and faded, so the
// renderer copies what it has already drawn.

#include <cstdint>
#include <vector>

#include "platform/movie/scene.h"

namespace quelt::game {

class Effects {
 public:
  // A bug of colour `colour` bursts at the stage point (x, y), in the `step`-th clearing step of
  // the turn (1 for the first).
  void burst(double x, double y, int colour, int step);
  // A bomb goes off at (x, y).
  void blast(double x, double y);
  // Gold sparkles spring from the edge of `box`, more for a bigger moment.
  void sparkle_round(const movie::Rect& box, int count);
  // Confetti rains over the stage for `frames` frames.
  void confetti(int frames);

  void step();
  void draw(movie::Scene& scene) const;
  bool resting() const { return pieces_.empty() && flashes_.empty() && raining_ == 0; }
  void clear();
  bool operator==(const Effects&) const = default;

 private:
  struct Piece {
    double x, y, vx, vy;
    double gravity, drag;  // added to vy, and kept of the speed, each frame
    double size;
    int code, shape;
    int life, age = 0;
    double turn = 0;
    bool operator==(const Piece&) const = default;
  };
  struct Flash {
    double x, y, size;
    int code, life, age = 0;
    bool operator==(const Flash&) const = default;
  };
  void add(const Piece& p);
  double uniform();  // [0, 1), from the effects' own generator
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  std::vector<Piece> pieces_;
  std::vector<Flash> flashes_;
  int raining_ = 0;  // frames of confetti still to fall
  uint32_t state_ = 0x2545f491;
};

}  // namespace quelt::game
