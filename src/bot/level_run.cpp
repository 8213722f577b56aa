#include "bot/level_run.h"

#include <string_view>

#include "game/rules/next_bug.h"

namespace quelt::bot {

namespace {
int special_kind(std::string_view banner) {
  constexpr int kCodes[kSpecialKinds] = {11, game::code::rainbow, game::code::universal, game::code::destroying};
  for (int k = 0; k < kSpecialKinds; ++k)
    if (banner == game::banner_name(kCodes[k])) return k;
  return -1;
}

void count(const game::PlayEvents& events, LevelOutcome& out) {
  for (const game::Cue& c : events.cues) {
    if (c.stop) continue;
    if (c.name == "lock") ++out.webs;
    if (c.name.starts_with("bomb_")) ++out.bombs;
  }
  for (const game::Banner& b : events.banners) {
    if (b.points) ++out.combos;
    else if (const int k = special_kind(b.text); k >= 0) ++out.specials[static_cast<size_t>(k)];
  }
}
}  // namespace

uint64_t mix_seed(uint64_t seed, uint64_t stream) {
  // splitmix64's finaliser over the pair: neighbouring streams get unrelated seeds.
  uint64_t z = seed + 0x9e3779b97f4a7c15ull * (stream + 1);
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
  game::Phase before = play.phase();
  bool hint_shown = false;
  while (out.frames < max_frames) {
    const double bar = play.time();
    play.tick(bot.input(sight_of(play)));
    ++out.frames;
    if (watch) watch(play);
    const game::Phase now = play.phase();
    count(play.events(), out);
    if (before == game::Phase::gun && (now == game::Phase::push || now == game::Phase::rainbow)) {
      ++out.shots;
      out.bar_at_last_shot = bar;
    }
    if (play.hint() && !hint_shown) ++out.hints;
    hint_shown = play.hint().has_value();
    before = now;
    if (play.events().level_complete) {
      out.won = true;
      break;
    }
    if (now == game::Phase::lost) {
      out.lost = true;
      break;
    }
  }
  return out;
}

}  // namespace quelt::bot
