#include "soundgen/music.h"

#include "soundgen/composer.h"
#include "soundgen/instruments.h"
#include "soundgen/tunes.h"
#include "soundgen/xm_writer.h"

namespace quelt::soundgen {

std::vector<unsigned char> make_music() {
  const std::vector<Score> scores = tunes();
  XmModule m;
  m.name = "Quelt";
  m.channels = kChannels;
  const Tempo first = tempo_for(scores.front().beats_per_minute);
  m.speed = first.speed;
  m.bpm = first.bpm;
  for (int i = 0; i < kTuneCount; ++i) {
    m.orders.push_back(static_cast<std::uint8_t>(i));
    m.patterns.push_back(compose(scores[static_cast<std::size_t>(i)], i));
  }
  m.instruments = make_instruments();
  return write_xm(m);
}

}  // namespace quelt::soundgen
