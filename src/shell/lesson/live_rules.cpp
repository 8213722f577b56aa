#include "shell/lesson/live_rules.h"

namespace quelt::lesson {

namespace {
LiveRulesMaker& registered() {
  static LiveRulesMaker maker;
  return maker;
}

// Pushes lines and nothing more: every shot is taken and settles at once.
class PushOnly final : public LiveRules {
 public:
  void start(const Layout& cells, int n) override {
    board_ = std::make_unique<LessonBoard>(n, 0, 0, 1);
    board_->set(cells);
  }
  bool shoot(Side side, int line, int code) override {
    board_->push(side, line, code);
    return true;
  }
  bool step(shell::Shell&) override { return true; }
  const Layout& cells() const override { return board_->cells(); }

 private:
  std::unique_ptr<LessonBoard> board_;
};
}  // namespace

void set_live_rules(LiveRulesMaker maker) { registered() = std::move(maker); }

std::unique_ptr<LiveRules> make_live_rules() {
  if (registered()) return registered()();
  return std::make_unique<PushOnly>();
}

}  // namespace quelt::lesson
