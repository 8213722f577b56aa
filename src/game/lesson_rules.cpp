/*
 * Runs a lesson's small board on the game's own shot and turn code. A lesson calls start, then
 * shoot, then step once a frame until it returns true; shots are refused in between. Events from
 * the shot and the frame gather in one list, which step turns into cue names and empties, and the
 * cells callers see are a copy renewed by start and step.
 */
#include "game/lesson_rules.h"

#include <algorithm>

#include "game/event_cues.h"
#include "game/rules/board.h"
#include "game/rules/group_search.h"
#include "game/rules/score.h"
#include "game/rules/shot.h"
#include "game/rules/turn.h"

namespace quelt::game {

namespace {
class LessonRules final : public board::LiveRules {
 public:
  void start(const std::vector<int>& cells, int n) override {
    board_ = Board(std::clamp(n, 1, Board::kMax));
    const int m = board_.size();
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < m; ++i) {
        // Rows are stepped by the caller's n and not the clamped m, so a board cut down to fit
        // still reads each row from its own start.
        const size_t k = static_cast<size_t>(j) * n + i;
        Bug& b = board_.at(i, j);
        b = Bug{};
        // Cells missing from a short list become 0, which is empty.
        b.code = k < cells.size() ? cells[k] : 0;
        b.bomb = code::bomb(b.code);
      }
    // A fresh turn drops any cascade still running on the old board.
    turn_ = Turn();
    show();
  }

  bool shoot(board::Aim aim, int code) override {
    if (!settled() || aim.line < 0 || aim.line >= board_.size()) return false;
    // A null shot means the rules refuse it, and the board stays as it was. The 2 is a strong
    // bug's power.
    const std::optional<Shot> shot = plan_shot(board_, search_, aim, code, 2);
    if (!shot) return false;
    turn_.fire(*shot, events_);
    return true;
  }

  bool step(movie::RandomSource& random, std::vector<std::string>& cues) override {
    PlayContext ctx{random, events_, bar_};
    turn_.frame(board_, search_, ctx);
    for (const Event& e : events_) {
      // cues_of appends, so the scratch list must be emptied for each event.
      heard_.clear();
      cues_of(e, Mode::adventure, heard_);
      for (const Cue& c : heard_)
        if (!c.stop) cues.push_back(c.name);
    }
    // Cleared only after being read, or the same cues would sound again next frame.
    events_.clear();
    show();
    return settled();
  }

  const std::vector<int>& cells() const override { return cells_; }

 private:
  // At rest before the first shot, and back at the Gun phase after each cascade.
  bool settled() const { return turn_.phase() == Phase::idle || turn_.phase() == Phase::gun; }

  void show() {
    const int n = board_.size();
    cells_.resize(static_cast<size_t>(n) * n);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) cells_[static_cast<size_t>(j) * n + i] = board_.at(i, j).code;
  }

  Board board_{4};
  GroupSearch search_;
  Turn turn_;
  ScoreBar bar_;  // the lessons keep no score; the clearing step still counts into something
  Events events_;
  std::vector<Cue> heard_;
  std::vector<int> cells_;
};
}  // namespace

board::LiveRulesMaker lesson_rules() {
  return [] { return std::make_unique<LessonRules>(); };
}

}  // namespace quelt::game
