/*
 * Plays whole lessons through the player as a user would: the tests move the pointer, click, press
 * buttons by their labels, then read the drawn sprites, texts and sounds. LessonTest opens a
 * lesson inside a LessonClip, turns a side and line into a stage point, and reads the practice
 * board back as a list of codes. The tests look at no lesson state directly, so the geometry here
 * must agree with LessonFrame's. Frame counts matter as well, since the gun needs time to arrive
 * and a step needs time to play.
 */
#include "shell/lesson/make_lesson.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/lesson/demonstration.h"
#include "shell/testing/clip_driver.h"

namespace quelt::lesson {
namespace {

using shell::testing::ClipDriver;

// A game clip that shows one lesson chain and counts the calls of its tutor_complete.
class LessonClip final : public shell::GameClip {
 public:
  LessonClip(std::string name, int& completed, board::LiveRulesMaker rules)
      : name_(std::move(name)), completed_(completed), rules_(std::move(rules)) {}
  // The player is started on the first tick, not in the constructor, because starting needs the
  // shell.
  void tick(shell::Shell& shell) override {
    if (!started_) {
      started_ = true;
      player_.start(
          name_, shell, [this] { ++completed_; }, rules_);
    }
    player_.tick(shell);
  }

 private:
  std::string name_;
  int& completed_;
  board::LiveRulesMaker rules_;
  bool started_ = false;
  play::LessonPlayer player_;
};

struct LessonTest : ::testing::Test {
  int completed = 0;
  // Declared after completed so that it is destroyed first: the clip inside it holds a reference
  // to that counter.
  std::unique_ptr<ClipDriver> g;
  // Replaces the driver, so sounds and variables start afresh, but completed keeps its count. One
  // frame is run so that the lesson is on screen when the test goes on.
  void open(const std::string& name, const board::LiveRulesMaker& rules = {}) {
    g = std::make_unique<ClipDriver>(
        [this, name, rules](shell::Shell&) { return std::make_unique<LessonClip>(name, completed, rules); });
    g->frames(1);
  }
  // The stage point just outside line `line` of the practice board of n by n cells.
  static void practice_point(int n, Side side, int line, double& x, double& y) {
    // Repeats how LessonFrame places practice_: centred on 585, 300 at scale 0.7. For n = 4 the
    // first cell's centre is at 522, 237.
    const double scale = 0.7, ox = 585 - 60.0 * (n - 1) / 2 * scale, oy = 300 - 60.0 * (n - 1) / 2 * scale;
    // Board units, before scaling. The right side of row 1 with n = 4 gives bx = 180 + 66 = 246
    // and by = 60, which is 694.2, 279 on the stage.
    const double far = 60.0 * (n - 1), out = 66, at = 60.0 * line;
    double bx = at, by = at;
    if (side == Side::left) bx = -out;
    if (side == Side::right) bx = far + out;
    if (side == Side::top) by = -out;
    if (side == Side::bottom) by = far + out;
    x = ox + bx * scale;
    y = oy + by * scale;
  }
  // The 20 frames before the click let the gun reach its line, since a release counts only once it
  // is ready to shoot. The default settle leaves time for the step to play out; a short one looks
  // at the board soon after the click.
  void shoot(int n, Side side, int line, int settle = 40) {
    double x = 0, y = 0;
    practice_point(n, side, line, x, y);
    g->mouse(x, y);
    g->frames(20);
    g->click(x, y);
    g->frames(settle);
  }
  // Bug codes on the practice board, top down, left to right (the gun's bug lies outside it).
  std::vector<int> practice(int n = 4) const {
    // One cell is 60 * 0.7 = 42 on the stage and half a cell 21. With n = 4 the bugs counted have
    // their centres between 501 and 669 across and between 216 and 384 down.
    const double ox = 585 - 21.0 * (n - 1), oy = 300 - 21.0 * (n - 1), far = 42.0 * (n - 1);
    std::vector<std::pair<std::pair<double, double>, int>> bugs;
    for (const auto& s : g->items<movie::Sprite>())
      if (s.art == "bug" && s.box.cx() > ox - 21 && s.box.cx() < ox + far + 21 && s.box.cy() > oy - 21 &&
          s.box.cy() < oy + far + 21)
        bugs.push_back({{s.box.y, s.box.x}, s.code});
    // Sorting by y, then x, gives the board's order whatever order the sprites were drawn in. An
    // empty cell has no sprite and so no entry, which means an index equals row * n + column only
    // while the board is full.
    std::sort(bugs.begin(), bugs.end());
    std::vector<int> out;
    out.reserve(bugs.size());
    for (auto& b : bugs) out.push_back(b.second);
    return out;
  }
};

TEST_F(LessonTest, LogicLessonTakesARowOnlyOnceTheDemonstrationHasNamedIt) {
  open("logic_tutor");
  EXPECT_TRUE(g->shows_text("Следуйте инструкциям"));
  EXPECT_FALSE(g->shows_text("Не показывать уроки"));  // the logic lesson has no toggle
  shoot(4, Side::right, 1, 5);                         // well before frame 59
  EXPECT_EQ(practice(), std::vector<int>(16, 8));
  // Gives the demonstration time to reach its click, which names row 1 for the practice board.
  g->frames(Demonstration::kClickFrame);
  shoot(4, Side::right, 1);
  EXPECT_EQ(practice()[7], 1);  // row 1 pushed one on from the right
  EXPECT_EQ(practice()[4], 8);

  // The second step is row 1 again: it is taken only once the next demonstration has named it.
  const std::vector<int> after_first = practice();
  shoot(4, Side::right, 1, 5);
  EXPECT_EQ(practice(), after_first) << "a row taken before the demonstration named it again";
  g->frames(Demonstration::kClickFrame);
  shoot(4, Side::right, 1);
  EXPECT_NE(practice(), after_first);
}

TEST_F(LessonTest, LogicLessonEndsWhenTheSixStepsHaveMatchedTheTiles) {
  open("logic_tutor");
  // The lines of logic_tutor's steps in order. Row 1 goes 8 8 8 1, then 8 8 1 1, and the later 8
  // makes it 8 1 1 8; row 2 goes the same way.
  const int rows[] = {1, 1, 2, 2, 1, 2};
  for (int r : rows) {
    g->frames(Demonstration::kClickFrame + 5);  // let the demonstration name the row
    shoot(4, Side::right, r);
  }
  EXPECT_EQ(practice(), (std::vector<int>{8, 8, 8, 8, 8, 1, 1, 8, 8, 1, 1, 8, 8, 8, 8, 8}));
  EXPECT_TRUE(g->shows_text("Урок окончен"));
  // Completion is reported by the panel's button, not by the last move.
  EXPECT_EQ(completed, 0);
  ASSERT_TRUE(g->press("ОК"));
  EXPECT_EQ(completed, 1);
  g->frames(5);
  EXPECT_FALSE(g->shows_text("Урок окончен"));
  EXPECT_EQ(completed, 1);
}

TEST_F(LessonTest, BasicLessonAcceptsOnlyTheDemonstratedMoveThenLeadsToTheNext) {
  open("tutor1");
  const std::vector<int> start{2, 3, 1, 4, 5, 6, 7, 8, 1};
  // One shot has the right side but the wrong row, the other the right row but the wrong side.
  shoot(3, Side::right, 0);
  shoot(3, Side::left, 1);
  EXPECT_EQ(practice(3), start);
  shoot(3, Side::right, 1);
  EXPECT_EQ(practice(3), (std::vector<int>{2, 3, 5, 6, 7, 8}));  // row 1 is 5 6 1, column 2 burst
  EXPECT_TRUE(g->shows_text("УРОК ВЫПОЛНЕН"));
  ASSERT_TRUE(g->press("ОК"));
  g->frames(1);
  EXPECT_TRUE(g->shows_text("угловой комбинации"));
  // tutor1 names a next lesson, so its button leads on and the chain is not yet complete.
  EXPECT_EQ(completed, 0);
}

TEST_F(LessonTest, TheBombLessonTakesItsTwoStepsInOrder) {
  open("tutor4");
  shoot(4, Side::bottom, 2);  // step 2 before step 1: the gun still holds colour 7
  EXPECT_EQ(practice(), (std::vector<int>{2, 3, 1, 4, 7, 8, 1, 3, 2, 6, 8, 1, 4, 2, 1, 5}));
  shoot(4, Side::right, 2);
  EXPECT_EQ(practice(), (std::vector<int>{2, 3, 6, 4, 7, 8, 2, 3, 6, 8, 1, 7, 4, 2, 21, 5}));
  EXPECT_FALSE(g->shows_text("УРОК ВЫПОЛНЕН"));
  shoot(4, Side::bottom, 2);
  // Column 2, from the top 6 2 1 21, becomes 2 1 21 1. The bomb now stands in cell 10 and the nine
  // cells around and under it burst, leaving seven of the sixteen.
  EXPECT_EQ(practice(), (std::vector<int>{2, 3, 2, 4, 7, 6, 4}));  // the bomb's blast
  EXPECT_THAT(g->sounds, ::testing::Contains("bomb_1"));
  EXPECT_TRUE(g->shows_text("УРОК ВЫПОЛНЕН"));
}

TEST_F(LessonTest, SkipEndsTheWholeChainAtOnce) {
  open("tutor2");
  ASSERT_TRUE(g->press("Пропустить урок"));
  EXPECT_EQ(completed, 1);
  g->frames(3);
  EXPECT_FALSE(g->shows_text("Переместите курсор"));
  EXPECT_EQ(completed, 1);
}

TEST_F(LessonTest, EscapeShowsThePauseOverlayAndItsButtonResumes) {
  open("tutor3");
  g->host_flag("escape_downed");
  g->frames(1);
  EXPECT_TRUE(g->shows_text("пауза"));
  EXPECT_TRUE(g->var("escape_downed").is_bool());
  EXPECT_THAT(g->sounds, ::testing::Contains("show_menu"));
  shoot(4, Side::right, 2);
  // Cell 8 is the left end of row 2; a push from the right would have moved the 7 into it.
  EXPECT_EQ(practice()[8], 8);  // paused: nothing taken
  ASSERT_TRUE(g->press("Продолжить"));
  g->frames(1);
  EXPECT_FALSE(g->shows_text("пауза"));
  shoot(4, Side::right, 2);
  EXPECT_TRUE(g->shows_text("УРОК ВЫПОЛНЕН"));
}

TEST_F(LessonTest, ToggleSwitchesTutorialsOffAndOnAgain) {
  open("tutor1");
  ASSERT_TRUE(g->press("Не показывать уроки"));
  EXPECT_TRUE(g->var("skiptutorial").truthy());
  // The label is chosen before the button is handled, so the new one shows a frame after the
  // press.
  g->frames(1);
  ASSERT_TRUE(g->press("Показывать уроки"));
  EXPECT_FALSE(g->var("skiptutorial").truthy());
}

TEST_F(LessonTest, AClickOnTheToggleIsNoShot) {
  open("tutor4");
  shoot(4, Side::right, 2);
  const std::vector<int> after_step_one = practice();
  // Over the toggle's middle the practice gun aims at the bottom of column 2, step 2's line,
  // and a live lesson's gun would take any line.
  g->mouse(600, 527);
  // The gun must have arrived, or the shot would fail for that reason and the test would prove
  // nothing about the button.
  g->frames(20);
  ASSERT_TRUE(g->press("Не показывать уроки"));
  g->frames(40);
  EXPECT_TRUE(g->var("skiptutorial").truthy());
  EXPECT_EQ(practice(), after_step_one);
  EXPECT_FALSE(g->shows_text("УРОК ВЫПОЛНЕН"));

  open("power_tutor");
  g->mouse(600, 527);
  g->frames(20);
  ASSERT_TRUE(g->press("Не показывать уроки"));
  g->frames(5);
  // The cue of a strong bug's shot, which is what this lesson's gun holds.
  EXPECT_THAT(g->sounds, ::testing::Not(::testing::Contains("power_start")));
}

TEST_F(LessonTest, BugLessonsOpenOnTheirTitleCard) {
  open("universal_tutor");
  EXPECT_TRUE(g->shows_text("Универсальный жук"));
  // The title card pauses the lesson from its constructor, so the right move is not taken until
  // the card's button is pressed.
  shoot(4, Side::left, 1);
  EXPECT_FALSE(g->shows_text("урок выполнен"));
  ASSERT_TRUE(g->press("Продолжить"));
  shoot(4, Side::left, 1);
  EXPECT_TRUE(g->shows_text("урок выполнен"));
}

// LiveLesson counts its setup as the first turn and completes at four, hence on the third shot.
TEST_F(LessonTest, LiveLessonCompletesOnTheThirdSettledShot) {
  open("power_tutor");
  shoot(4, Side::top, 0);
  shoot(4, Side::top, 1);
  EXPECT_FALSE(g->shows_text("Урок выполнен"));
  shoot(4, Side::top, 2);
  EXPECT_TRUE(g->shows_text("Урок выполнен"));
  EXPECT_THAT(g->sounds, ::testing::Contains("power_pump"));
}

// Rules of a game for the live lessons: every second shot is refused; a taken one empties the
// line's entry cell over two frames, drawing once and sounding a cue.
class EveryOtherShot final : public board::LiveRules {
 public:
  explicit EveryOtherShot(std::vector<board::Aim>& taken) : taken_(taken) {}
  void start(const std::vector<int>& cells, int n) override {
    cells_ = cells;
    n_ = n;
  }
  // Shots 1, 3 and 5 are taken, 2 and 4 refused. Place 0 of the aim is the cell where the bug
  // would enter.
  bool shoot(board::Aim aim, int) override {
    if (++shots_ % 2 == 0) return false;
    taken_.push_back(aim);
    const board::Cell c = board::cell_of(aim, 0, n_);
    cells_[static_cast<size_t>(c.row) * n_ + c.col] = 0;
    frames_ = 2;
    return true;
  }
  // After a shot frames_ is 2: the first call returns false, the second sounds the cue and reports
  // the board ready.
  bool step(movie::RandomSource& random, std::vector<std::string>& cues) override {
    if (--frames_ > 0) return false;
    cues.push_back("chainblow_" + std::to_string(1 + random.draw(3)));
    return true;
  }
  const std::vector<int>& cells() const override { return cells_; }

 private:
  std::vector<board::Aim>& taken_;
  std::vector<int> cells_;
  int n_ = 0, shots_ = 0, frames_ = 0;
};

TEST_F(LessonTest, LiveLessonPlaysUnderTheRulesItsGameHandsIn) {
  std::vector<board::Aim> taken;
  open("power_tutor", [&taken] { return std::make_unique<EveryOtherShot>(taken); });
  shoot(4, Side::top, 0);
  // Only the leading 2 is gone, so fifteen codes remain.
  EXPECT_EQ(practice(), (std::vector<int>{3, 4, 5, 2, 4, 1, 7, 8, 7, 2, 1, 2, 3, 1, 5}))
      << "the handed-in rules emptied the entry cell and pushed nothing";
  shoot(4, Side::top, 1);  // refused
  EXPECT_THAT(g->sounds, ::testing::Contains("bad_move"));
  shoot(4, Side::top, 2);
  shoot(4, Side::top, 3);  // refused
  // Four shots tried but two taken: a refused shot is no turn.
  EXPECT_FALSE(g->shows_text("Урок выполнен"));
  shoot(4, Side::left, 3);
  EXPECT_THAT(taken,
              ::testing::ElementsAre(board::Aim{Side::top, 0}, board::Aim{Side::top, 2}, board::Aim{Side::left, 3}));
  // One cue for each taken shot; a refused one never reaches step.
  EXPECT_EQ(std::count_if(g->sounds.begin(), g->sounds.end(),
                          [](const std::string& s) { return s.starts_with("chainblow_"); }),
            3);
  EXPECT_TRUE(g->shows_text("Урок выполнен"));
}

}  // namespace
}  // namespace quelt::lesson
