#include "game/map_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/map_route.h"
#include "game/rules/levels.h"
#include "shell/testing/clip_driver.h"

namespace quelt::game {
namespace {

namespace route = config::adventure;
using movie::Rect;

// The map at a level, as the adventure shows it between two levels.
class MapClip final : public shell::GameClip {
 public:
  explicit MapClip(int level) : level_(level) {}
  void tick(shell::Shell& shell) override { map_screen(shell, {level_, 1234, LevelReport{420, 3, 1}, true}); }

 private:
  int level_;
};

// A thing on the map that must not cover another: its name and where it is.
struct Piece {
  std::string name;
  Rect box;
};

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Rect& a, const Rect& room) {
  return a.x >= room.x && a.y >= room.y && a.x + a.w <= room.x + room.w && a.y + a.h <= room.y + room.h;
}

// Over the stream: some part of the box lies between its banks.
bool wet(const Rect& r) {
  for (double x = r.x; x <= r.x + r.w; x += 2) {
    const double y = route::stream_y(x);
    if (r.y < y + route::kStreamHalfWidth && y - route::kStreamHalfWidth < r.y + r.h) return true;
  }
  return false;
}

// The markers, the signs and the levels' names on the map as the scene shows them, with the
// panel and the compass.
std::vector<Piece> pieces(const shell::testing::ClipDriver& g) {
  std::vector<Piece> out{{"compass", route::kMapCompass}};
  int level = 0;  // the markers come in the levels' order
  for (const movie::Sprite& s : g.items<movie::Sprite>()) {
    if (s.art == "marker") out.push_back({"marker " + lev_txt(Mode::adventure, ++level), s.box});
    if (s.art == "map_sign") out.push_back({"sign " + std::to_string(s.code), s.box});
    if (s.art == "panel") out.push_back({"panel", s.box});
  }
  // A level's name stands on its plate, the one box for both.
  for (const movie::Shape& plate : g.items<movie::Shape>())
    for (const movie::Text& t : g.items<movie::Text>())
      if (t.box == plate.box) out.push_back({"name " + t.text, plate.box});
  return out;
}

TEST(MapScreen, NothingOnTheMapCoversAnythingElseAtEveryLevelReached) {
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE("the map at " + lev_txt(Mode::adventure, level));
    shell::testing::ClipDriver g([level](shell::Shell&) { return std::make_unique<MapClip>(level); });
    // Through a whole beat of the next marker's pulse, at its largest too.
    for (int frame = 0; frame < 26; ++frame) {
      g.frames(1);
      const std::vector<Piece> on_map = pieces(g);
      ASSERT_EQ(
          std::count_if(on_map.begin(), on_map.end(), [](const Piece& p) { return p.name.starts_with("marker"); }),
          level);
      for (size_t a = 0; a < on_map.size(); ++a) {
        const Piece& p = on_map[a];
        if (p.name == "panel") continue;
        EXPECT_TRUE(inside(p.box, route::kMapInside)) << p.name << " reaches under the map's frame";
        if (p.name != "compass" && !p.name.starts_with("name")) {
          EXPECT_FALSE(wet(p.box)) << p.name << " stands in the stream";
        }
        for (size_t b = a + 1; b < on_map.size(); ++b)
          EXPECT_FALSE(overlap(p.box, on_map[b].box))
              << p.name << " covers " << on_map[b].name << " (frame " << frame << ")";
      }
      if (testing::Test::HasFailure()) return;
    }
  }
}

TEST(MapScreen, TheLevelsLieAlongTheRoadInOrder) {
  // Each marker a little further along the road than the one before, its name right under it.
  for (int level = 2; level <= kLastLevel; ++level) {
    EXPECT_GT(route::marker_along(level), route::marker_along(level - 1)) << level;
    EXPECT_NEAR(marker_label_box(level).cx(), marker_box(level).cx(), 0.01);
  }
  for (int stage = 1; stage <= kStages; ++stage)
    EXPECT_LT(route::sign_along(stage), route::marker_along(overall_level({stage, 1}))) << "stage " << stage;
}

}  // namespace
}  // namespace quelt::game
