#pragma once
// The two audio libraries the game is built with.

#include <memory>

#include "platform/audiolib/audio_lib.h"
#include "platform/audiolib/call_log.h"

namespace quelt::audiolib {

// Plays on the desktop's default sound device once initialised; without one, Init fails and
// the game goes on silent.
std::unique_ptr<AudioLib> make_device_audio();

// Loads and keeps every handle and setting as the real one does, plays nothing, and reports
// every call to `log`.
std::unique_ptr<AudioLib> make_null_audio(CallLog log);

}  // namespace quelt::audiolib
