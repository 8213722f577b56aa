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
    cells_ = cells;
    n_ = n;
  }
  bool shoot(Side side, int line, int code) override {
    push_line(cells_, n_, {side, line}, code);
    return true;
  }
  bool step(shell::Shell&) override { return true; }
  const Layout& cells() const override { return cells_; }

 private:
  Layout cells_;
  int n_ = 0;
};
}  // namespace

void set_live_rules(LiveRulesMaker maker) { registered() = std::move(maker); }

std::unique_ptr<LiveRules> make_live_rules() {
  if (registered()) return registered()();
  return std::make_unique<PushOnly>();
}

}  // namespace quelt::lesson
