/*
 * Feeds single events to the cue and banner functions and compares the whole result, so an extra,
 * missing or reordered cue fails as surely as a wrong name.
 */
#include "game/event_cues.h"

#include <gtest/gtest.h>

namespace quelt::game {
namespace {

// Starts from an empty list each time, since cues_of only appends; the mode matters just to the
// LevelOver cases.
std::vector<Cue> heard(const Event& e, Mode mode = Mode::adventure) {
  std::vector<Cue> cues;
  cues_of(e, mode, cues);
  return cues;
}

TEST(EventCues, EachEventSoundsItsCuesInTheirOrder) {
  const Aim row2{Side::left, 2};
  EXPECT_EQ(heard(ShotFired{row2, 3, 1, 2}), (std::vector<Cue>{{"bugs_hit_2"}}));
  // Code 13 is a strong bug, so the landing sound is followed by the pump's stop and then the
  // launch.
  EXPECT_EQ(heard(ShotFired{row2, 13, 3, 1}), (std::vector<Cue>{{"bugs_hit_1"}, {"power_pump", true}, {"power_start"}}))
      << "a strong bug stops its pump as it goes";
  EXPECT_EQ(heard(ShotFired{row2, 10, 0, 0}), std::vector<Cue>{}) << "the rainbow sounds as it flies";
  EXPECT_EQ(heard(RainbowFlies{}), (std::vector<Cue>{{"rainbow_fly"}}));
  EXPECT_EQ(heard(BugDestroyed{{1, 1}}), (std::vector<Cue>{{"destroyer_blow"}, {"pop"}}));
  // The suffix is the chain, 3, and not the 4 before it.
  EXPECT_EQ(heard(BugCleared{{1, 1}, 4, 3}), (std::vector<Cue>{{"pop"}, {"chainblow_3"}}));
  EXPECT_EQ(heard(BombExploded{{1, 1}, 4}), (std::vector<Cue>{{"bomb_4"}, {"pop"}}));
  // BombMade has no overload of its own and falls to the silent template.
  EXPECT_EQ(heard(BombMade{{1, 1}, 4, false}), std::vector<Cue>{});
  EXPECT_EQ(heard(LevelComplete{true}), std::vector<Cue>{}) << "the last level's end plays no fly-off";
  EXPECT_EQ(heard(LevelOver{true}), (std::vector<Cue>{{"level_up"}}));
  EXPECT_EQ(heard(LevelOver{true}, Mode::endless), std::vector<Cue>{}) << "the endless game has no level_up";
}

TEST(EventCues, BannersNameTheSpecialBugsAndTheCombos) {
  EXPECT_EQ(banner_of(NextBugDrawn{13}), (Banner{"Сильный жук", std::nullopt}));
  EXPECT_EQ(banner_of(NextBugDrawn{10}), (Banner{"радужный жук", std::nullopt}));
  EXPECT_EQ(banner_of(NextBugDrawn{9}), (Banner{"универсальный жук", std::nullopt}));
  EXPECT_EQ(banner_of(NextBugDrawn{20}), (Banner{"разрушающий жук", std::nullopt}));
  EXPECT_EQ(banner_of(NextBugDrawn{4}), std::nullopt);
  // The first field is the steps and the second the points; the third picks only the sound and
  // leaves no trace in the banner.
  EXPECT_EQ(banner_of(Combo{3, 42, 1}), (Banner{"%d X КОМБО", 42, 3}));
  EXPECT_EQ(banner_of(Scored{6}), std::nullopt);
}

}  // namespace
}  // namespace quelt::game
