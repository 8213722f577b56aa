#include "host/schedule.h"

#include <gtest/gtest.h>

namespace quelt::host {
namespace {

TEST(Schedule, Timer2RestsWhileNoRequestWaitsAndResumesOnItsGrid) {
  Schedule s(1000);
  EXPECT_EQ(s.take_due(1000, false), Due::frame);
  EXPECT_EQ(s.take_due(1000, false), Due::dxtimer1);
  EXPECT_EQ(s.take_due(1000, false), Due::frame);
  // Idle: the loop sleeps from frame to frame, Timer2's ticks at 1010..1030 are passed over.
  EXPECT_EQ(s.next_deadline(false), 1040u);
  EXPECT_EQ(s.take_due(1040, false), Due::dxtimer1);
  EXPECT_EQ(s.take_due(1040, false), Due::frame);
  EXPECT_EQ(s.take_due(1040, false), Due::none);
  // A request raised during that frame is served on Timer2's next tick, 10 ms on.
  EXPECT_EQ(s.next_deadline(true), 1050u);
  EXPECT_EQ(s.take_due(1050, true), Due::timer2);
  EXPECT_EQ(s.next_deadline(true), 1060u);
}

TEST(Schedule, AtOneInstantTheTimersGoBeforeTheFrame) {
  Schedule s(0);
  EXPECT_EQ(s.take_due(0, true), Due::frame);
  EXPECT_EQ(s.take_due(0, true), Due::timer2);
  EXPECT_EQ(s.take_due(0, true), Due::dxtimer1);
  EXPECT_EQ(s.take_due(0, true), Due::frame);
  for (uint64_t t : {10u, 20u, 30u}) EXPECT_EQ(s.take_due(t, true), Due::timer2);
  EXPECT_EQ(s.take_due(40, true), Due::timer2);
  EXPECT_EQ(s.take_due(40, true), Due::dxtimer1);
  EXPECT_EQ(s.take_due(40, true), Due::frame);
}

// The boot frame draws nothing: the intro's first picture does not wait a period behind it, and
// the timers tick between the two as between any two frames.
TEST(Schedule, TheBootFrameIsFollowedAtOnceByTheTimersAndTheNextFrame) {
  Schedule s(500);
  EXPECT_EQ(s.next_deadline(false), 500u);
  EXPECT_EQ(s.take_due(500, false), Due::frame);
  EXPECT_EQ(s.next_deadline(false), 500u);
  EXPECT_EQ(s.take_due(500, false), Due::dxtimer1);
  EXPECT_EQ(s.take_due(500, false), Due::frame);
  EXPECT_EQ(s.take_due(500, false), Due::none);
  EXPECT_EQ(s.next_deadline(false), 540u);
  EXPECT_EQ(s.take_due(540, false), Due::dxtimer1);
  EXPECT_EQ(s.take_due(540, false), Due::frame);
}

}  // namespace
}  // namespace quelt::host
