#include "bot/level_run.h"

#include <variant>

namespace quelt::bot {

namespace {
// The kind of a special bug drawn into the slot, in the order of LevelOutcome::specials; -1 for
// a plain bug.
int special_kind(int code) {
  if (game::code::strong(code)) return 0;
  if (code == game::code::rainbow) return 1;
  if (code == game::code::universal) return 2;
  if (code == game::code::destroying) return 3;
  return -1;
}

// What a frame's events add to the outcome; `bar` is the bar as the frame began.
struct Count {
  LevelOutcome& out;
  double bar;
  void operator()(const game::ShotFired&) const {
    ++out.shots;
    out.bar_at_last_shot = bar;
  }
  void operator()(const game::HintShown&) const { ++out.hints; }
  void operator()(const game::WebFell&) const { ++out.webs; }
  void operator()(const game::BombExploded&) const { ++out.bombs; }
  void operator()(const game::Combo&) const { ++out.combos; }
  void operator()(const game::NextBugDrawn& e) const {
    if (const int k = special_kind(e.code); k >= 0) ++out.specials[static_cast<size_t>(k)];
  }
  void operator()(const game::LevelComplete&) const { out.won = true; }
  void operator()(const game::GameLost&) const { out.lost = true; }
  template <typename E>
  void operator()(const E&) const {}
};
}  // namespace

uint64_t mix_seed(uint64_t seed, uint64_t stream) {
  // splitmix64's finaliser over the pair: neighbouring streams get unrelated seeds.
  uint64_t z = seed + 0x9e3779b97f4a7c15ull * (stream + 1);
  // Every step can be undone in 64 bits, so two streams of one seed never share a result. The + 1
  // above keeps seed 0 with stream 0 from staying 0.
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

LevelOutcome play_level(const game::LevelParams& params, const BotConfig& config, uint64_t seed, int64_t max_frames,
                        const FrameWatch& watch) {
  movie::SeededRandom random(mix_seed(seed, 0));
  game::LevelPlay play(random);
  Bot bot(config, mix_seed(seed, 1));
  play.start_game();
  play.place_gun(150, -100);
  play.start_level(params);

  LevelOutcome out;
  while (out.frames < max_frames && !out.won && !out.lost) {
    const double bar = play.time();
    play.tick(bot.input(sight_of(play)));
    ++out.frames;
    if (watch) watch(play);
    for (const game::Event& e : play.events()) std::visit(Count{out, bar}, e);
  }
  return out;
}

}  // namespace quelt::bot
