#include "shell/root.h"

namespace quelt::shell {

namespace {
// Placeholder until the shell's screens are in: a movie that shows nothing.
class Root : public movie::Movie {
 public:
  explicit Root(GameClips clips) : clips_(std::move(clips)) {}
  void tick(movie::MovieRuntime&) override {}

 private:
  GameClips clips_;
};
}  // namespace

std::unique_ptr<movie::Movie> make_root(GameClips clips) { return std::make_unique<Root>(std::move(clips)); }

}  // namespace quelt::shell
