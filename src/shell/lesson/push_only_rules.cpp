/*
 * Supplies the LiveRules used when a game hands in none, keeping its own copy of the board and
 * passing each shot to push_line.
 */
#include "shell/lesson/push_only_rules.h"

#include "shell/lesson/lesson_push.h"

namespace quelt::lesson {

namespace {
class PushOnly final : public board::LiveRules {
 public:
  void start(const std::vector<int>& cells, int n) override {
    cells_ = cells;
    n_ = n;
  }
  bool shoot(board::Aim aim, int code) override {
    push_line(cells_, n_, aim, code);
    return true;
  }
  // Nothing is left to play out, so the lesson is ready again at its first settling frame.
  bool step(movie::RandomSource&, std::vector<std::string>&) override { return true; }
  const std::vector<int>& cells() const override { return cells_; }

 private:
  Layout cells_;
  int n_ = 0;
};
}  // namespace

std::unique_ptr<board::LiveRules> make_push_only_rules() { return std::make_unique<PushOnly>(); }

}  // namespace quelt::lesson
