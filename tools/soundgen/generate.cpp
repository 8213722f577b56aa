#include "soundgen/generate.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/audiolib/resample.h"
#include "soundgen/effects.h"
#include "soundgen/music.h"
#include "soundgen/ogg_encoder.h"

namespace quelt::soundgen {

namespace {

// The game mixes at 22050 Hz. Effects stored at that rate decode in half the time when the game
// starts and need no resampling there; nothing above 11 kHz would reach the player anyway.
constexpr int kEffectRate = 22050;

void write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void write_all(const std::filesystem::path& data_dir) {
  std::filesystem::create_directories(data_dir / "Sounds");
  std::filesystem::create_directories(data_dir / "Music");
  for (const Effect& effect : make_effects()) {
    const Wave at_game_rate = audiolib::resample(effect.wave, 1, kRate, kEffectRate);
    write_file(data_dir / "Sounds" / effect.file, encode_ogg(at_game_rate, kEffectRate));
  }
  write_file(data_dir / "Music" / "Music.mo3", make_music());
}

}  // namespace quelt::soundgen
