#include "host/schedule.h"

#include <gtest/gtest.h>

namespace quelt::host {
namespace {

TEST(Schedule, Timer2RestsWhileNoRequestWaitsAndResumesOnItsGrid) {
  Schedule s(1000);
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
  for (uint64_t t : {10u, 20u, 30u}) EXPECT_EQ(s.take_due(t, true), Due::timer2);
  EXPECT_EQ(s.take_due(40, true), Due::timer2);
  EXPECT_EQ(s.take_due(40, true), Due::dxtimer1);
  EXPECT_EQ(s.take_due(40, true), Due::frame);
}

}  // namespace
}  // namespace quelt::host
