#include "soundgen/music.h"

#include <cstddef>
#include <stdexcept>

#include "soundgen/composer.h"
#include "soundgen/instruments.h"
#include "soundgen/tunes.h"
#include "soundgen/xm_writer.h"

namespace quelt::soundgen {

std::vector<unsigned char> make_music() {
  const std::vector<std::vector<Score>> all = tunes();
  XmModule m;
  m.name = "Quelt";
  m.channels = kChannels;
  const Tempo first = tempo_for(all.front().front().beats_per_minute);
  m.speed = first.speed;
  m.bpm = first.bpm;

  // Order N plays pattern N. Orders 0 to 5 start the tunes; the rest of each tune follows from
  // order 6 on, tune after tune, and its last section jumps back to its own start. A jump belongs
  // to its pattern, so no pattern is shared between two places.
  std::vector<std::vector<int>> at(kTuneCount);
  int free_order = kTuneCount;
  for (int t = 0; t < kTuneCount; ++t) {
    const std::size_t count = all[static_cast<std::size_t>(t)].size();
    at[static_cast<std::size_t>(t)].push_back(t);
    for (std::size_t i = 1; i < count; ++i) at[static_cast<std::size_t>(t)].push_back(free_order++);
  }
  if (free_order > 256) throw std::length_error("the tunes need more orders than a module has");
  m.patterns.assign(static_cast<std::size_t>(free_order), XmPattern(1, kChannels));
  for (int t = 0; t < kTuneCount; ++t) {
    const std::vector<Score>& sections = all[static_cast<std::size_t>(t)];
    const std::vector<int>& orders = at[static_cast<std::size_t>(t)];
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const int next = orders[(i + 1) % orders.size()];
      m.patterns[static_cast<std::size_t>(orders[i])] = compose(sections[i], next, i == 0);
    }
  }
  for (int order = 0; order < free_order; ++order) m.orders.push_back(static_cast<std::uint8_t>(order));
  m.instruments = make_instruments();
  return write_xm(m);
}

}  // namespace quelt::soundgen
