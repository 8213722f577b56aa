#include "render/straight_alpha.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace quelt::render {
namespace {

// Only a picture with no pixel below full alpha may skip blending: a crisp outline with a clear
// inside, or an empty list area, has only clear and opaque pixels and must still be blended.
TEST(Straighten, OnlyAPictureWithEveryPixelOpaqueIsMarkedOpaque) {
  struct Case {
    const char* what;
    std::vector<uint32_t> pixels;  // premultiplied ARGB
    uint8_t fade;
    bool opaque;
  };
  const Case cases[] = {
      {"all opaque", {0xff102030, 0xffffffff, 0xff000000}, 255, true},
      {"opaque with one clear pixel", {0xff102030, 0x00000000, 0xff000000}, 255, false},
      {"all clear", {0x00000000, 0x00000000}, 255, false},
      {"opaque with a half-clear pixel", {0xff102030, 0x80404040}, 255, false},
      {"all opaque, faded", {0xff102030, 0xffffffff}, 254, false},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> px = c.pixels;
    EXPECT_EQ(straighten(reinterpret_cast<unsigned char*>(px.data()), static_cast<int>(px.size()), 1,
                         static_cast<int>(px.size() * 4), c.fade),
              c.opaque)
        << c.what;
  }
}

TEST(Straighten, TurnsPremultipliedIntoStraightAlphaAndFadesTheAlphaOnly) {
  // Two rows with a gap between them that is never touched.
  uint32_t px[] = {0x80400020, 0xff336699, 0xdeadbeef, 0x00000000, 0x40404040, 0xdeadbeef};
  straighten(reinterpret_cast<unsigned char*>(px), 2, 2, 3 * 4, 255);
  EXPECT_EQ(px[0], 0x80800040u) << "half alpha: the colour doubles";
  EXPECT_EQ(px[1], 0xff336699u);
  EXPECT_EQ(px[2], 0xdeadbeefu) << "beyond the row's width";
  EXPECT_EQ(px[3], 0x00000000u);
  EXPECT_EQ(px[4], 0x40ffffffu) << "a channel at its alpha is full";
  uint32_t faded[] = {0xff336699, 0x80400020};
  straighten(reinterpret_cast<unsigned char*>(faded), 2, 1, 8, 128);
  EXPECT_EQ(faded[0], 0x80336699u);
  EXPECT_EQ(faded[1], 0x40800040u);
}

}  // namespace
}  // namespace quelt::render
