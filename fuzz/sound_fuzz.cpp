// The sound loaders: the first byte says which (even: an Ogg Vorbis effect, odd: the music
// module), the rest is the file. A module that loads is moved and played a little, as the
// sound bank would.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audiolib/module_music.h"
#include "platform/audiolib/ogg_sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::vector<char> bytes(reinterpret_cast<const char*>(data) + 1, reinterpret_cast<const char*>(data) + size);
  if (data[0] % 2 == 0) {
    std::string why;
    quelt::audiolib::decode_ogg(bytes, 22050, &why);
    return 0;
  }
  auto music = quelt::audiolib::ModuleMusic::load(bytes);
  if (!music) return 0;
  music->set_loop(true);
  for (int order = 0; order < 6; ++order) music->set_position(order, 0);
  constexpr size_t kFrames = 512;
  std::vector<float> mix(2 * kFrames);
  music->read(mix.data(), kFrames, 22050);
  return 0;
}
