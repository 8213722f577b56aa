#pragma once
// The sound bank as the command channel drives it: one call per sound command of the movie.
// Numbers arrive converted; a command whose number does not convert never gets here.

#include <cstdint>
#include <string>

namespace quelt::audio {

class SoundCommands {
 public:
  virtual ~SoundCommands() = default;
  virtual void SelectFile(const std::string& name) = 0;
  virtual void SetVolume(int32_t n) = 0;
  virtual void Play(const std::string& name) = 0;
  virtual void PlayRestart(const std::string& name) = 0;
  virtual void SetTrack(const std::string& name, int32_t track) = 0;
  virtual void PlayLoop(const std::string& name) = 0;
  virtual void Stop(const std::string& name) = 0;
  virtual void Pause(const std::string& name) = 0;
};

}  // namespace quelt::audio
