/*
 * Plays whole levels through LevelPlay tick by tick, with hand-set boards, input and random draws,
 * and checks the phases, events and state that come out. Most tests lay out a fixed board, wait
 * for the move scan to end, then press and release and count frames to the next phase. Scripted
 * draws are taken in the order the turn asks for them, so they have to be queued before the tick
 * that uses them. Some tests start a generated level from a seed instead, and the last feeds in
 * thousands of frames of random input.
 */
#include "game/rules/level_play.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules/testing/scripted_random.h"
#include "game/rules/testing/test_boards.h"
#include "platform/movie/random.h"

namespace quelt::game {
namespace {

// A pointer that aims the gun at `a`.
std::pair<double, double> pointer_at(Aim a) {
  const double k = 60.0 * a.line;
  switch (a.side) {
    case Side::left: return {-100, k};
    case Side::right: return {400, k};
    case Side::top: return {k, -100};
    case Side::bottom: return {k, 400};
  }
  return {};
}

// The random source is declared before the level because members are built in that order and the
// level takes a reference to it.
struct PlayFixture : testing::Test {
  ScriptedRandom random;
  LevelPlay play{random};
  PlayInput in;
  Events seen;                // every event given out
  std::vector<Phase> phases;  // the phase after every tick

  // Events are copied out at once, since the next tick replaces them. The one-frame inputs are
  // then cleared, while the pointer, `held`, `paused` and `bottom_strip` stay as they are until a
  // test changes them.
  void tick() {
    play.tick(in);
    seen.insert(seen.end(), play.events().begin(), play.events().end());
    phases.push_back(play.phase());
    in.pressed = in.released = in.swap = in.hint = false;
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) tick();
  }
  void aim(Aim a) { std::tie(in.u, in.v) = pointer_at(a); }

  // The pattern board with `current` in the gun, the gun on `a` and the move scan over.
  void ready(Aim a, int current, std::vector<Cell> webs = {}, std::optional<int> next = 3) {
    // Clearing first is left at its default of false, so the turn starts at the Gun phase. Passing
    // nullopt for `next` empties the slot.
    Layout l{pattern_layout(), std::move(webs), current, next};
    play.set_layout(l);
    aim(a);
    // The gun is set down at its firing position, so no frames go on travelling along the track.
    play.place_gun(in.u, in.v);
    // Nine frames see the scan out. They also drain the bar by 9 * 0.033, which tests that check
    // the time have to count in.
    frames(9);
    ASSERT_EQ(play.phase(), Phase::gun);
    ASSERT_TRUE(play.ready_to_shoot());
  }
  // `held` stays true after this tick, so plain frames that follow count as holding the button
  // until release() is called.
  void press() {
    in.pressed = in.held = true;
    tick();
  }
  void release() {
    in.held = false;
    in.released = true;
    tick();
  }
  // Events of a kind: since the last `seen.clear()`, or the first of them, or on the last tick.
  template <typename E>
  int count() const {
    return game::count<E>(seen);
  }
  // Gives a copy of the earliest match, or nothing when there is none, so a test asserts that it
  // exists before reading it unless a count has already shown it.
  template <typename E>
  std::optional<E> first() const {
    for (const Event& e : seen)
      if (const auto* x = std::get_if<E>(&e)) return *x;
    return std::nullopt;
  }
  // Looks at the last tick alone, unlike count() and first(), which go through everything gathered
  // in `seen`.
  template <typename E>
  bool now() const {
    return game::count<E>(play.events()) > 0;
  }
};

TEST_F(PlayFixture, EveryPhaseOfAStrongShotLastsItsFrames) {
  // Code 11 is the strong bug of colour 1. It comes to rest in the second cell of column 0, which
  // leaves one empty cell above it for the refill; the draw of 5 makes that new bug colour 6.
  ready({Side::top, 0}, 11);
  // bugs_hit, landed rotation, the refill's colour 6 and rotation, the refill's cue.
  random.then({0, 0, 5, 0, 0});
  press();
  release();
  ASSERT_EQ(play.phase(), Phase::push);
  EXPECT_TRUE(play.gun_hidden());
  EXPECT_EQ(play.current(), 3) << "the next bug is on its way into the gun";
  EXPECT_FALSE(play.next_shows());
  // The tick of the release was already in the push phase, so the lists are emptied here and the
  // 16 frames below are counted from the one after it.
  phases.clear();
  seen.clear();
  frames(16);
  // 4 + 5 + 6 + 1 = 16 frames. The gravity step keeps its five frames even though nothing falls.
  std::vector<Phase> expected(4, Phase::push);
  expected.insert(expected.end(), 5, Phase::gravity);
  expected.insert(expected.end(), 6, Phase::refill);
  expected.push_back(Phase::gun);
  EXPECT_EQ(phases, expected);
  EXPECT_EQ(count<BugsLanded>(), 1) << "nothing fell; one new bug at the top";
  EXPECT_EQ(first<BugsLanded>()->hit, 1);
  EXPECT_TRUE(play.board().at(0, 0).code == 6 && play.board().at(0, 1).code == 1);
  EXPECT_FALSE(play.gun_hidden()) << "the flight into the gun takes 16 frames";
  EXPECT_TRUE(now<GunLoaded>());
  EXPECT_TRUE(play.next_shows());
  EXPECT_EQ(play.next_fly_frame(), 1);
}

TEST_F(PlayFixture, StrongBugHeldTwentyOneFramesFiresOnceByItself) {
  ready({Side::top, 0}, 11);
  press();
  EXPECT_TRUE(play.pump().active);
  EXPECT_EQ(count<PumpStarted>(), 1);
  // The tick of the press counts as frame 0 of the pump. Nine frames on, the power is still 2; the
  // tenth makes it 3, ten more reach 20 without a shot, and the 21st fires.
  frames(9);
  EXPECT_EQ(play.pump().power, 2);
  tick();
  EXPECT_EQ(play.pump().power, 3) << "after 10 frames of holding";
  frames(10);
  EXPECT_EQ(play.phase(), Phase::gun);
  tick();
  EXPECT_EQ(play.phase(), Phase::push) << "fired on its 21st frame";
  EXPECT_FALSE(play.pump().active);
  // Letting go after the automatic shot must not fire again. This tick and the four after it reach
  // the first frame of gravity, before the refill, so the two cells above the landed bug are still
  // empty.
  release();
  frames(4);
  EXPECT_EQ(count<ShotFired>(), 1);
  EXPECT_EQ(first<ShotFired>()->power, 3);
  EXPECT_TRUE(play.board().at(0, 0).empty() && play.board().at(0, 1).empty()) << "power 3";
  EXPECT_EQ(play.board().at(0, 2).code, 1);
}

TEST_F(PlayFixture, StrongPressOnALockedLineIsRefusedAtPressAndRelease) {
  // The web sits in row 3 of column 0, the column the gun points down, and one web is enough to
  // lock the line.
  ready({Side::top, 0}, 12, {{0, 3}});
  press();
  EXPECT_TRUE(now<ShotRefused>());
  EXPECT_FALSE(play.pump().active);
  EXPECT_TRUE(play.mouseDowned());
  release();
  EXPECT_TRUE(now<ShotRefused>());
  EXPECT_EQ(count<ShotRefused>(), 2);
  EXPECT_EQ(play.phase(), Phase::gun);
  EXPECT_EQ(play.current(), 12);
}

TEST_F(PlayFixture, LockedLineRefusesEveryPressOnlyInTheEndlessGame) {
  for (int gun : {4, code::rainbow})
    for (Mode mode : {Mode::adventure, Mode::endless}) {
      const bool endless = mode == Mode::endless;
      LevelParams p;
      p.mode = mode;
      // The mode has to be set by starting a level, because set_layout() inside ready() leaves the
      // level's switches alone.
      play.start_level(p);
      seen.clear();
      ready({Side::left, 3}, gun, {{0, 3}});
      press();
      EXPECT_EQ(now<ShotRefused>(), endless) << "the press on a webbed row, gun bug " << gun;
      release();
      // A plain bug is refused at the release in both games, and the endless game adds a refusal
      // at the press: 2 against 1. The rainbow is refused at most at the press, and its release
      // still shoots.
      if (gun == code::rainbow) {
        EXPECT_EQ(count<ShotRefused>(), endless ? 1 : 0);
        EXPECT_EQ(play.phase(), Phase::rainbow) << "the rainbow crosses a locked line in either game";
      } else {
        EXPECT_EQ(count<ShotRefused>(), endless ? 2 : 1);
      }
    }
}

TEST_F(PlayFixture, PressesCountFromTheGunPhasesFirstFramesWhileTheScanRuns) {
  play.set_layout({pattern_layout(), {}, 11, 3});
  aim({Side::top, 0});
  play.place_gun(in.u, in.v);
  // ready() is not used here, as its nine frames would let the scan finish before the press.
  frames(1);
  ASSERT_EQ(play.phase(), Phase::gun);
  press();  // the scan is still on its first entries
  EXPECT_TRUE(play.pump().active) << "the Gun phase switched presses on again after the scan began";
  EXPECT_TRUE(play.mouseDowned());
}

TEST_F(PlayFixture, PlainShotWithoutAGroupIsRefusedAndChangesNothing) {
  ready({Side::right, 0}, 5);
  const double time = play.time();
  in.pressed = true;
  in.released = true;  // a click within one frame
  tick();
  EXPECT_TRUE(now<ShotRefused>());
  EXPECT_EQ(play.phase(), Phase::gun);
  EXPECT_EQ(play.current(), 5);
  EXPECT_EQ(play.board().at(5, 0).code, 1);
  EXPECT_NEAR(play.time(), time - 0.033, 1e-12) << "only the frame's drain";
}

TEST_F(PlayFixture, RainbowIntoALockedLineKeepsItsWebs) {
  ready({Side::top, 0}, 10, {{0, 3}});
  // Each draw is one below the colour it gives, so 4 puts colour 5 back in cell (0,0). With the
  // colours unchanged no group forms, and the turn goes straight back to the Gun phase.
  random.then({4, 7, 2, 2, 0, 6});  // every bug of column 0 gets its own colour back
  press();
  release();
  EXPECT_EQ(play.phase(), Phase::rainbow);
  EXPECT_EQ(count<RainbowFlies>(), 1);
  frames(11);
  EXPECT_EQ(play.phase(), Phase::rainbow);
  tick();
  EXPECT_EQ(play.phase(), Phase::gun);
  EXPECT_TRUE(play.board().at(0, 3).webbed());
  EXPECT_EQ(play.board().at(0, 0).code, 5);
  EXPECT_TRUE(play.gun_hidden()) << "the next bug's flight outlasts the rainbow's by four frames";
}

TEST_F(PlayFixture, SwapNeedsABugInTheSlot) {
  ready({Side::top, 0}, 4, {}, std::nullopt);
  in.swap = true;
  tick();
  EXPECT_EQ(play.current(), 4);
  EXPECT_FALSE(now<GunLoaded>());
  // A second layout on the same level replaces the gun bug and the slot, so the refused swap
  // leaves nothing behind.
  ready({Side::top, 0}, 4, {}, 16);
  in.swap = true;
  tick();
  EXPECT_EQ(play.current(), 16);
  EXPECT_EQ(play.next_ball(), 4);
  EXPECT_TRUE(now<GunLoaded>());
  EXPECT_FALSE(play.pump().active) << "a strong bug arrives with a fresh gauge";
}

// Webs on the diagonal lock every line: no move is left, and the gun bug is made strong, the
// universal bug among them.
TEST_F(PlayFixture, NoMoveUpgradesThePlainOrUniversalGunBug) {
  // Cell (k, k) is in both row k and column k, so six webs lock all six rows and all six columns.
  const std::vector<Cell> diagonal{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  // The strong code is the old one plus 10: 4 becomes 14 and 9 becomes 19.
  for (const auto& [gun, upgraded] : {std::pair{4, 14}, std::pair{9, 19}}) {
    ready({Side::top, 0}, gun, diagonal);
    EXPECT_EQ(play.current(), upgraded) << "gun bug " << gun;
    // This reads the last of ready()'s nine ticks, so it also pins the upgrade to the frame on
    // which the scan ends.
    EXPECT_TRUE(now<GunLoaded>()) << "gun bug " << gun;
  }
}

TEST_F(PlayFixture, ACascadeOfTwoStepsShowsTheComboBanner) {
  auto cells = pattern_layout();
  // When these three go, the bugs above drop three cells. The 3 from row 2 lands in row 5 beside
  // the two placed below, and that makes the second step.
  for (int j : {3, 4, 5}) put(cells, 0, j, 6);  // a vertical three in column 0
  put(cells, 1, 5, 3);                          // after it falls, 3 3 3 along row 5
  put(cells, 2, 5, 3);
  // The refill takes a colour and a rotation for each bug: 6 0, 5 0 and 3 0 give colours 7, 6 and
  // 4. One draw too many or too few would shift all that follow.
  random.then({0, 0, 0, 0, 6, 0, 5, 0, 3, 0, 0});  // step 1: its sounds, the fall's, the refill, its sound
  random.then({0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0});  // step 2 likewise
  play.set_layout({cells, {}, 4, 3, true});
  EXPECT_EQ(play.phase(), Phase::clearing);
  tick();
  ASSERT_TRUE(first<StepCleared>());
  EXPECT_EQ(first<StepCleared>()->bugs, 3);
  EXPECT_EQ(count<BugCleared>(), 3);
  // The limit turns a cascade that never ends into a failed assertion instead of an endless loop.
  for (int f = 0; f < 100 && play.phase() != Phase::gun; ++f) tick();
  ASSERT_EQ(play.phase(), Phase::gun);
  EXPECT_EQ(play.score(), 12);
  EXPECT_EQ(count<Combo>(), 1);
  ASSERT_TRUE(first<Combo>());
  EXPECT_EQ(first<Combo>()->steps, 2);
  EXPECT_EQ(first<Combo>()->points, 12);
  EXPECT_EQ(first<Combo>()->sound, 1);
}

TEST_F(PlayFixture, FullBarMidCascadeEndsTheLevelOnlyAtTheGunPhase) {
  LevelParams p;
  // One short of the full 192, so clearing three bugs fills the bar. set_layout() leaves the bar
  // as the level start set it.
  p.time = 191;
  play.start_level(p);
  auto cells = pattern_layout();
  for (int j : {3, 4, 5}) put(cells, 0, j, 6);
  random.then({0, 0, 0, 0, 6, 0, 5, 0, 3, 0, 0});  // the step's sounds, the fall, a quiet refill
  play.set_layout({cells, {}, 4, 3, true});
  tick();
  EXPECT_TRUE(play.level_complete());
  EXPECT_EQ(play.phase(), Phase::clearing);
  for (int f = 0; f < 200 && play.phase() != Phase::fly_off; ++f) {
    tick();
    if (play.phase() != Phase::fly_off) {
      EXPECT_FALSE(now<LevelComplete>());
    }
  }
  ASSERT_EQ(play.phase(), Phase::fly_off);
  EXPECT_TRUE(now<LevelComplete>());
  EXPECT_TRUE(play.next_shows()) << "the next bug was drawn first";
  EXPECT_EQ(count<LevelComplete>(), 1);
  EXPECT_FALSE(first<LevelComplete>()->last);
  // The fly-off lasts 40 frames: it is still running after 39, and the next tick ends the level.
  frames(39);
  EXPECT_EQ(play.phase(), Phase::fly_off);
  tick();
  EXPECT_EQ(play.phase(), Phase::won);
  EXPECT_EQ(count<LevelOver>(), 1);
  EXPECT_TRUE(first<LevelOver>()->flew_off);
  for (int k = 0; k < 36; ++k) EXPECT_TRUE(play.board().at(k % 6, k / 6).empty()) << "the bugs have flown off";
}

TEST_F(PlayFixture, HintBelowThirtyLosesTheAdventureButNotTheEndlessGame) {
  for (Mode mode : {Mode::adventure, Mode::endless}) {
    LevelParams p;
    p.mode = mode;
    // Ten frames of drain leave about 19.67 and the hint takes 30. The adventure's bar drops below
    // zero and the game is lost on the following tick, while the endless game's bar stops at 0 and
    // play goes on.
    p.time = 20;
    play.start_level(p);
    ready({Side::top, 0}, 3);
    ASSERT_FALSE(play.hint());
    in.hint = true;
    tick();
    ASSERT_TRUE(play.hint());
    if (mode == Mode::adventure) {
      EXPECT_LT(play.time(), 0);
      tick();
      EXPECT_EQ(play.phase(), Phase::lost);
      EXPECT_TRUE(now<GameLost>());
      const LevelState lost = play.state();
      aim({Side::bottom, 5});
      frames(10);
      EXPECT_TRUE(play.state() == lost) << "a lost level stands as it was";
    } else {
      EXPECT_EQ(play.time(), 0);
      frames(100);
      EXPECT_EQ(play.phase(), Phase::gun);
    }
  }
}

TEST_F(PlayFixture, TheHintGoesWithTheShotsFall) {
  ready({Side::left, 2}, 3);
  in.hint = true;
  tick();
  ASSERT_TRUE(play.hint());
  // The bar starts at 96, the hint costs 30, and ten frames have drained: nine in ready() and the
  // one that asked for the hint.
  EXPECT_NEAR(play.time(), 96 - 30 - 10 * 0.033, 1e-9);
  press();
  release();
  ASSERT_EQ(play.phase(), Phase::push);
  EXPECT_TRUE(play.hint()) << "it stays while the bug slides in";
  // Four more frames of push, then the first of gravity, which is where the arrow goes.
  frames(5);
  ASSERT_EQ(play.phase(), Phase::gravity);
  EXPECT_FALSE(play.hint());
}

TEST_F(PlayFixture, TheHintsArrowGoesWithAClearingStepThatFindsNothing) {
  // The rainbow waits in the slot because the hint has to be showing before the swap brings it
  // into the gun.
  ready({Side::left, 2}, 3, {}, code::rainbow);
  in.hint = true;
  tick();
  ASSERT_TRUE(play.hint());
  in.swap = true;
  tick();
  ASSERT_EQ(play.current(), code::rainbow);
  random.then({2, 7, 1, 6, 7, 6});  // row 2 keeps its colours: 3 8 2 7 8 7
  press();
  release();
  ASSERT_EQ(play.phase(), Phase::rainbow);
  frames(12);
  ASSERT_EQ(play.phase(), Phase::gun) << "the rainbow's clearing step found nothing";
  // The message is built only when the check fails, that is, when there is a hint, so reading
  // through it here is valid.
  EXPECT_FALSE(play.hint()) << "the clearing step took the arrow, on " << play.hint()->cell.col << ","
                            << play.hint()->cell.row;
}

TEST_F(PlayFixture, AHintAskedForShowsTheScansFirstAllowedEntry) {
  play.start_level(LevelParams{});
  in.hint = true;  // during the drop-in: asked for before the Gun phase
  tick();
  ASSERT_TRUE(play.needhint());
  // A 3 from the left matches in rows 1 and 2, both among the scan's first three entries.
  play.set_layout({pattern_layout(), {}, 3, 3});
  // A single tick is enough: the request outlives set_layout(), and row 1 comes up in the scan's
  // first frame. Showing the arrow uses the request up.
  tick();
  ASSERT_TRUE(play.hint());
  EXPECT_EQ(play.hint()->aim, (Aim{Side::left, 1}))
      << "shown at the first allowed entry, row " << play.hint()->aim.line << " instead";
  EXPECT_EQ(play.hint()->angle, -90);
  EXPECT_FALSE(play.needhint());
}

TEST_F(PlayFixture, HintAskedBeforeTheGunPhaseShowsWithTheNextScan) {
  movie::SeededRandom seeded(2);
  LevelPlay lp(seeded);
  lp.start_game();
  lp.start_level(LevelParams{});
  in.hint = true;  // during the drop-in
  lp.tick(in);
  // This level is ticked directly and not through the fixture's tick(), so the one-frame input has
  // to be cleared by hand.
  in.hint = false;
  EXPECT_TRUE(lp.needhint());
  EXPECT_FALSE(lp.hint());
  for (int f = 0; f < 40 && !lp.hint(); ++f) lp.tick(in);
  ASSERT_TRUE(lp.hint());
  EXPECT_EQ(lp.phase(), Phase::gun);
  EXPECT_FALSE(lp.needhint());
  // The cost of 30 brings 96 down to 66 or less, while drain alone over these few frames would
  // stay well above 67.
  EXPECT_LT(lp.time(), 96 - 29) << "shown with its cost";
}

TEST_F(PlayFixture, LevelStartDropsTheBoardInThenClears) {
  movie::SeededRandom seeded(5);
  LevelPlay lp(seeded);
  lp.start_game();
  LevelParams p;
  p.bomb_factor = 10;
  p.all_bombs = true;
  lp.start_level(p);
  EXPECT_EQ(lp.phase(), Phase::drop_in);
  EXPECT_TRUE(lp.board().full());
  PlayInput idle;
  for (int f = 1; f <= 9; ++f) {
    lp.tick(idle);
    EXPECT_EQ(lp.phase_frame(), f);
  }
  idle.paused = true;  // the start panel holds the board at rest
  lp.tick(idle);
  // The state is taken after one paused tick, so that the comparison covers a tick that starts
  // with the board already at rest.
  const LevelState resting = lp.state();
  lp.tick(idle);
  EXPECT_EQ(lp.phase(), Phase::drop_in);
  EXPECT_TRUE(lp.state() == resting) << "the board at rest changes nothing";
  idle.paused = false;
  lp.tick(idle);
  EXPECT_EQ(lp.phase(), Phase::gun) << "a fresh board has no group";
  EXPECT_TRUE(lp.next_shows());
}

TEST_F(PlayFixture, TheBottomStripNeverShoots) {
  ready({Side::left, 2}, 3);
  in.bottom_strip = true;
  press();
  EXPECT_TRUE(play.mouseDowned()) << "a press there only marks the button";
  release();
  EXPECT_FALSE(play.mouseDowned());
  EXPECT_EQ(play.phase(), Phase::gun);
  EXPECT_FALSE(now<ShotRefused>());
  in.bottom_strip = false;
  press();
  release();
  EXPECT_EQ(play.phase(), Phase::push) << "the same shot above the strip goes";
}

TEST_F(PlayFixture, PauseHoldsTheGunPhaseButNotTheCascade) {
  ready({Side::top, 0}, 11);
  press();
  frames(5);
  in.paused = true;
  const double time = play.time();
  const int pos = play.gun_pos();
  aim({Side::bottom, 5});
  tick();
  // The pointer has already moved and one paused tick has passed, so the 50 frames after this must
  // leave everything exactly equal.
  const LevelState paused = play.state();
  frames(50);
  EXPECT_EQ(play.phase(), Phase::gun);
  EXPECT_EQ(play.pump().frames, 5) << "the pump waits";
  EXPECT_EQ(play.time(), time) << "no drain while paused";
  EXPECT_EQ(play.gun_pos(), pos) << "nor does the gun move";
  EXPECT_TRUE(play.state() == paused) << "nothing else moves either";
  in.paused = false;
  aim({Side::top, 0});
  random.then({0, 0, 5, 0, 6, 0, 0});  // the shot's cue, its rotation, a quiet refill of two
  // The pump stood at 5 when the pause began, and 5 + 16 = 21 fires it on the last of these
  // frames.
  frames(16);
  EXPECT_EQ(play.phase(), Phase::push) << "the pump goes on and fires by itself";
  in.paused = true;
  // Push, gravity, refill and the return to the gun take 4 + 5 + 6 + 1 frames, the same as without
  // a pause.
  frames(16);
  EXPECT_EQ(play.phase(), Phase::gun) << "the shot's cascade ran to its end while paused";
}

TEST_F(PlayFixture, TheGunLooksUpOnItsFirstReadyFrame) {
  play.set_layout({pattern_layout(), {}, 3, 3});
  aim({Side::top, 0});
  play.place_gun(in.u, in.v);
  aim({Side::bottom, 5});  // half the track away
  int moving = 0;
  // The first tick runs before the first check, so `moving` counts just the frames that end with
  // the gun still on its way.
  for (tick(); !play.ready_to_shoot(); tick()) {
    EXPECT_FALSE(now<GunReady>());
    ++moving;
  }
  EXPECT_TRUE(now<GunReady>());
  EXPECT_LE(moving, 8);
  tick();
  EXPECT_FALSE(now<GunReady>());
}

// Whatever the hands do, every frame, the turn never sticks and nothing breaks.
TEST(LevelPlayBadInput, RandomHandsNeverStickTheTurn) {
  // The hands have a generator of their own, so their input stays the same however many draws the
  // level makes.
  movie::SeededRandom game(11), hands(12);
  LevelPlay play(game);
  play.start_game();
  LevelParams p;
  p.prob = std::vector<double>{0.2, 0.1, 0.1, 0.1};
  p.web = 0.5;
  p.base_web = 0.5;
  p.level = 12;
  p.time = 150;
  p.bomb_factor = 1;
  play.start_level(p);
  int stuck = 0, shots = 0;
  Phase last = play.phase();
  PlayInput in;
  for (int f = 0; f < 20000; ++f) {
    if (hands.draw(10) == 0) {  // the pointer rests a while, now and then far outside
      const int far = hands.draw(10) == 0 ? 100000 : 1;
      in.u = (hands.draw(600) - 150.0) * far;
      in.v = (hands.draw(600) - 150.0) * far;
    }
    in.bottom_strip = hands.draw(8) == 0;
    // The button inputs are drawn independently, which gives combinations no real mouse would,
    // such as a release without a press.
    in.pressed = hands.draw(3) == 0;
    in.released = hands.draw(3) == 0;
    in.held = hands.draw(2) == 0;
    in.swap = hands.draw(6) == 0;
    in.hint = hands.draw(400) == 0;
    in.paused = hands.draw(5) == 0;
    play.tick(in);
    if (play.phase() == Phase::push || play.phase() == Phase::rainbow) shots += last == Phase::gun;
    // Counts frames in a row spent in one phase. The Gun phase is left out, since it may rightly
    // wait for the player as long as it likes.
    stuck = play.phase() == last && play.phase() != Phase::gun ? stuck + 1 : 0;
    ASSERT_LT(stuck, 200) << "frame " << f;
    last = play.phase();
    // Both endings wait for a new level. Starting one here, with the bombs left over from the
    // last, keeps the run going through many level starts.
    if (play.phase() == Phase::won || play.lost()) {
      p.carried_bombs = play.bombs_left();
      play.start_level(p);
    }
  }
  // Makes sure the run really took shots and did not pass by idling in the Gun phase.
  EXPECT_GT(shots, 100);
}

}  // namespace
}  // namespace quelt::game
