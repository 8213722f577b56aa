/*
 * Checks resample by length and level. Sine tones show what passes and what is filtered out as the
 * rate falls or rises, and a stereo signal of two constant levels shows that the channels do not
 * mix.
 */
#include "platform/audiolib/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quelt::audiolib {
namespace {

std::vector<float> tone(double hz, int rate, int frames) {
  std::vector<float> v(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i)
    v[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return v;
}

double rms_middle(const std::vector<float>& v) {  // away from the edges' ramp
  double sum = 0;
  // The middle half only: near either end the kernel reaches past the input and loses part of its
  // weight.
  const size_t from = v.size() / 4, to = v.size() * 3 / 4;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(Resample, KeepsWhatFitsBelowTheNewRateAndDropsWhatWouldAlias) {
  struct Case {
    double hz;
    int from, to;
    double rms;
  };
  const Case cases[] = {
      {1000, 44100, 22050, 0.707},  // heard as it was
      {15000, 44100, 22050, 0.0},   // above the new Nyquist frequency: must not fold back
      {1000, 48000, 22050, 0.707},
      {1000, 11025, 22050, 0.707},  // upsampled
  };
  for (const Case& c : cases) {
    // c.from frames at rate c.from last one second, so c.to frames must come out.
    const std::vector<float> out = resample(tone(c.hz, c.from, c.from), 1, c.from, c.to);
    EXPECT_EQ(out.size(), static_cast<size_t>(c.to)) << c.hz << " Hz from " << c.from;
    EXPECT_NEAR(rms_middle(out), c.rms, 0.02) << c.hz << " Hz from " << c.from;
  }
}

TEST(Resample, KeepsChannelsApart) {
  std::vector<float> stereo;
  for (int i = 0; i < 4410; ++i) {
    stereo.push_back(0.5f);
    stereo.push_back(-0.25f);
  }
  const std::vector<float> out = resample(stereo, 2, 44100, 22050);
  ASSERT_EQ(out.size(), 2u * 2205);
  // Index 1000 is the left sample of frame 500, far from both ends of the 2205 frames.
  EXPECT_NEAR(out[1000], 0.5f, 1e-3);
  EXPECT_NEAR(out[1001], -0.25f, 1e-3);
}

}  // namespace
}  // namespace quelt::audiolib
