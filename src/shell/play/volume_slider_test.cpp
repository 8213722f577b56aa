/*
 * Checks both directions on the default track from 385 to 520, places beyond its ends included.
 */
#include "shell/play/volume_slider.h"

#include <gtest/gtest.h>

namespace quelt::play {
namespace {

TEST(VolumeSlider, ReleasePlaceToVolumeAndBack) {
  struct Case {
    double x;
    int volume;
  };
  // A unit is 100 / 135, about 0.74: 386 rounds up to 1, while 385.6 (0.44) rounds down to 0.
  for (const Case& c : {Case{452.5, 50}, {520, 100}, {385, 0}, {386, 1}, {385.6, 0}, {300, 0}, {900, 100}})
    EXPECT_EQ(slider_volume(c.x), c.volume) << c.x;
  EXPECT_DOUBLE_EQ(slider_x(50), 452.5);
  EXPECT_DOUBLE_EQ(slider_x(movie::Value("100")), 520);
  EXPECT_DOUBLE_EQ(slider_x(movie::Value()), 385);
  EXPECT_DOUBLE_EQ(slider_x(1000), 520);
}

}  // namespace
}  // namespace quelt::play
