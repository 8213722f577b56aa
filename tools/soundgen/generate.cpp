#include "soundgen/generate.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "soundgen/effects.h"
#include "soundgen/music.h"
#include "soundgen/ogg_encoder.h"

namespace quelt::soundgen {

namespace {

void write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void write_all(const std::filesystem::path& data_dir) {
  std::filesystem::create_directories(data_dir / "Sounds");
  std::filesystem::create_directories(data_dir / "Music");
  for (const Effect& effect : make_effects()) {
    write_file(data_dir / "Sounds" / effect.file, encode_ogg(effect.wave));
  }
  write_file(data_dir / "Music" / "Music.mo3", make_music());
}

}  // namespace quelt::soundgen
