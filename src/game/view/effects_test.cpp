#include "game/view/effects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace quelt::game {
namespace {

movie::Scene frame_of(const Effects& e) {
  movie::Scene s;
  e.draw(s);
  return s;
}

// What it takes to draw a frame of effects: the pictures, by art, code, state and size.
std::set<std::tuple<std::string, int, int, double>> pictures(const movie::Scene& s) {
  std::set<std::tuple<std::string, int, int, double>> out;
  for (const movie::Item& item : s.items) {
    const auto& p = std::get<movie::Sprite>(item);
    out.insert({p.art, p.code, p.state, p.box.w});
  }
  return out;
}

TEST(Effects, BurstsAndBlastsPlayOutAndComeToRestAlikeEveryTime) {
  Effects a, b;
  std::set<std::tuple<std::string, int, int, double>> seen;
  for (Effects* e : {&a, &b}) {
    e->burst(300, 200, 4, 1);
    e->burst(360, 200, 4, 3);
    e->blast(420, 260);
    e->sparkle_round({250, 236, 300, 80}, 10);
  }
  int frames = 0;
  while (!a.resting() && frames < 100) {
    EXPECT_EQ(frame_of(a), frame_of(b)) << "frame " << frames;
    for (const auto& p : pictures(frame_of(a))) seen.insert(p);
    a.step();
    b.step();
    ++frames;
  }
  EXPECT_TRUE(a.resting());
  EXPECT_LE(frames, 25) << "a burst is over within a second";
  EXPECT_TRUE(frame_of(a).items.empty()) << "at rest, nothing is drawn";
  // A few pictures, each at one size, moved and faded: a green bug's sparkle and droplet, the gold,
  // two chips, two flashes.
  EXPECT_LE(seen.size(), 8u);
}

TEST(Effects, ConfettiRainsAsLongAsItIsAskedFor) {
  Effects e;
  e.confetti(40);
  for (int k = 0; k < 40; ++k) e.step();
  EXPECT_FALSE(frame_of(e).items.empty());
  for (int k = 0; k < 400 && !e.resting(); ++k) e.step();
  EXPECT_TRUE(e.resting()) << "the last piece falls off the stage";
}

}  // namespace
}  // namespace quelt::game
