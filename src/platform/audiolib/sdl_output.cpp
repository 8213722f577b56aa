#include "platform/audiolib/sdl_output.h"

#include "platform/audiolib/library.h"

namespace quelt::audiolib {

namespace {

constexpr Uint16 kBufferFrames = 512;  // about 23 ms at 22050 Hz

void pull(void* source, Uint8* stream, int len) {
  static_cast<Library*>(source)->render_s16(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / 4);
}

}  // namespace

// Only the default device exists here: SDL follows the desktop's choice of output. A device
// that goes away later (headphones pulled) simply stops pulling; the game carries on silent.
bool SdlOutput::open(int, int freq, Library& source) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = freq;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = pull;
  want.userdata = &source;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SdlOutput::~SdlOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace quelt::audiolib
