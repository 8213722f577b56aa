#pragma once
// The mix played on the default sound device through SDL.

#include <SDL.h>

#include "platform/audiolib/output.h"

namespace quelt::audiolib {

class SdlOutput : public Output {
 public:
  SdlOutput() = default;
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;
  ~SdlOutput() override;
  bool open(int device, int freq, Library& source) override;

 private:
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace quelt::audiolib
