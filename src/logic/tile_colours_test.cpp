// The two tile colours of every level must stay apart for every eye, not only by hue: for each
// kind of dichromacy (the simulation of Machado, Oliveira and Fernandes 2009, severity 1) the two
// shades, as such an eye sees them, lie far apart in CIELAB.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "art/tile.h"
#include "logic/levels.h"

namespace quelt::logic {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vec = std::array<double, 3>;

struct Vision {
  const char* name;
  Matrix m;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The colour as the eye sees it, in CIELAB (D65).
Vec lab_seen(art::Rgb c, const Matrix& m) {
  const Vec lin{to_linear(c.r), to_linear(c.g), to_linear(c.b)};
  Vec s{};
  for (size_t i = 0; i < 3; ++i) s[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
  const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
  const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
  const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const Vec& a, const Vec& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(TileColours, EveryLevelsPairStaysApartForEveryEye) {
  // Well past the difference of two shades one would call alike at a glance.
  constexpr double kApart = 25;
  for (int level = 1; level <= kLevels; ++level) {
    const auto& colors = level_def(level).colors;
    for (const Vision& v : kVisions) {
      const double d = distance(lab_seen(art::tile_shade(colors[0]), v.m), lab_seen(art::tile_shade(colors[1]), v.m));
      EXPECT_GE(d, kApart) << "level " << level << ", colours " << colors[0] << " and " << colors[1] << ", " << v.name;
    }
  }
}

}  // namespace
}  // namespace quelt::logic
