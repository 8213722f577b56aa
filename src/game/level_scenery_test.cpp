#include "game/level_scenery.h"

#include <gtest/gtest.h>

namespace quelt::game {
namespace {

using config::parsed;

TEST(LevelScenery, BarColourFromTheTableAndPictureFromTheTextOrTheTable) {
  EXPECT_EQ(bar_colour(4), 1);   // 1-4
  EXPECT_EQ(bar_colour(5), 4);   // 2-1
  EXPECT_EQ(bar_colour(16), 6);  // 4-1
  EXPECT_EQ(bar_colour(58), 7);  // 10-1
  EXPECT_EQ(bar_colour(64), 6);  // 10-7
  const auto t = parsed("level_fon_1_4=4|level_fon_2_1=0|level_fon_2_2=2.5");
  EXPECT_EQ(adventure_background(t, 4), 4);
  EXPECT_EQ(adventure_background(t, 5), 4) << "0 is no picture: the table's";
  EXPECT_EQ(adventure_background(t, 6), 1) << "2.5 is no picture: the table's";
  EXPECT_EQ(adventure_background(t, 7), 2) << "missing: the table's";
  const config::TuningTable none;
  EXPECT_EQ(endless_background(none, 8), 1);
  EXPECT_EQ(endless_background(parsed("level_fon_8=5"), 8), 5);
}

TEST(LevelScenery, MusicOfEachLevel) {
  EXPECT_EQ(adventure_music(5), "Music_3.mo3");  // 2-1: n = 2
  EXPECT_EQ(adventure_music(2), "Music_3.mo3");  // 1-2: n = 2
  EXPECT_EQ(adventure_music(1), "Music_2.mo3");  // 1-1: n = 1
  EXPECT_EQ(adventure_music(3), "Music_1.mo3");  // 1-3: n = 3
  EXPECT_EQ(endless_first_music(1), "Music_2.mo3");
  EXPECT_EQ(endless_music(4), "Music_2.mo3");
}

}  // namespace
}  // namespace quelt::game
