/*
 * Assembles each library from a Library and its output: SDL for the device, NoOutput for the one
 * wrapped in the logger.
 */
#include "platform/audiolib/devices.h"

#include "platform/audiolib/library.h"
#include "platform/audiolib/sdl_output.h"

namespace quelt::audiolib {

std::unique_ptr<AudioLib> make_device_audio() { return std::make_unique<Library>(std::make_unique<SdlOutput>()); }

std::unique_ptr<AudioLib> make_null_audio(CallLog log) {
  return std::make_unique<LoggedAudioLib>(std::make_unique<Library>(std::make_unique<NoOutput>()), std::move(log));
}

}  // namespace quelt::audiolib
