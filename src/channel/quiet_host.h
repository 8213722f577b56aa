#pragma once
// A sound bank and a movie that take every call and do nothing: for programs that drive the
// channel only for what it stores (several copies at once, fuzzing).

#include <string>

#include "audio/sound_commands.h"
#include "channel/reply_writer.h"

namespace quelt::channel {

class QuietHost : public audio::SoundCommands, public ReplyWriter {
 public:
  void SelectFile(const std::string&) override {}
  void SetVolume(int32_t) override {}
  void Play(const std::string&) override {}
  void PlayRestart(const std::string&) override {}
  void SetTrack(const std::string&, int32_t) override {}
  void PlayLoop(const std::string&) override {}
  void Stop(const std::string&) override {}
  void Pause(const std::string&) override {}
  void SetVariable(const std::string&, const std::string&) override {}
};

}  // namespace quelt::channel
