/*
 * Checks the level arithmetic at the stage borders, where an error by one would show, then over
 * the whole adventure by converting there and back.
 */
#include "config/stages.h"

#include <gtest/gtest.h>

namespace quelt::config::adventure {
namespace {

TEST(Stages, WalkFromOneOneAndBack) {
  struct Case {
    int level;
    StageLevel s;
    const char* name;
  };
  const Case cases[] = {{1, {1, 1}, "1-1"},  {4, {1, 4}, "1-4"},  {5, {2, 1}, "2-1"},
                        {9, {2, 5}, "2-5"},  {10, {3, 1}, "3-1"}, {12, {3, 3}, "3-3"},
                        {15, {3, 6}, "3-6"}, {16, {4, 1}, "4-1"}, {64, {10, 7}, "10-7"}};
  for (const Case& c : cases) {
    EXPECT_EQ(stage_of(c.level), c.s) << c.level;
    EXPECT_EQ(level_name(c.level), c.name);
  }
  // The round trip covers the levels not listed above: each must come back as itself.
  for (int level = 1; level <= kLastLevel; ++level) EXPECT_EQ(overall_level(stage_of(level)), level);
  EXPECT_TRUE(first_of_stage(5));
  EXPECT_TRUE(first_of_stage(16));
  EXPECT_FALSE(first_of_stage(12));
}

}  // namespace
}  // namespace quelt::config::adventure
