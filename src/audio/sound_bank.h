#pragma once
// The sound bank: the game's one music module and 29 effects, played as the movie's sound
// commands ask, over the audio library.
//
// "Stop" and "Pause" with an effect's name reach every playback of that effect still sounding:
// the movie uses "Stop" to cut the strong bug's charging sound short, and a freshly drawn
// channel would reach nothing.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio/sound_commands.h"
#include "audio/sound_table.h"
#include "platform/audiolib/audio_lib.h"

namespace quelt::audio {

class SoundBank : public SoundCommands {
 public:
  // The window's title as the bank reports trouble in it: "????" when the device or a file
  // fails at start, the library's error code when "PlayLoop" cannot take its position.
  using TitleSink = std::function<void(const std::string& title)>;

  // `data_folders`: looked in for the sound set after the current folder. An effect that loaded
  // but is found not to decode later on is told of on standard error as the files that fail at
  // start are, when the library finds it.
  SoundBank(audiolib::AudioLib& lib, std::vector<std::filesystem::path> data_folders, TitleSink title);

  // Opens the device and loads the table in order, up to the first file that fails. Says on
  // standard error when no device opens and, for each file that cannot be used, why.
  void start();
  // Frees the music, then every effect in table order; once, whatever follows.
  void free_all();

  void SelectFile(const std::string& name) override;
  void SetVolume(int32_t n) override;
  void Play(const std::string& name) override;
  void PlayRestart(const std::string& name) override;
  void SetTrack(const std::string& name, int32_t track) override;
  void PlayLoop(const std::string& name) override;
  void Stop(const std::string& name) override;
  void Pause(const std::string& name) override;

 private:
  static constexpr int kRate = 22050;
  static constexpr uint64_t kPlayPosition = 7;
  static constexpr uint64_t kLoopPosition = 3;

  // The loaded entry of that name, or nothing (also for files that did not load).
  const SoundEntry* find(const std::string& name, audiolib::Handle& handle) const;
  // The music's channel, or a new playback of the effect; 0 when there is none.
  audiolib::Handle resolve(const std::string& name);
  void set_loop(audiolib::Handle channel, bool loop);
  // One line on standard error when the file is faulty, naming it and why.
  static void report_unusable(const std::string& path, SoundKind kind);
  // The line itself, written whole: it may come from the library's thread.
  static void report_fault(const std::string& path, const std::string& why);
  // Calls `act` on the music's channel, or on every sounding playback of the effect.
  void each_sounding(const std::string& name, bool (audiolib::AudioLib::*act)(audiolib::Handle));

  audiolib::AudioLib& lib_;
  std::vector<std::filesystem::path> data_folders_;
  TitleSink title_;
  std::array<audiolib::Handle, kSoundTable.size()> handles_{};
  audiolib::Handle selected_music_ = 0;
  audiolib::Handle selected_sample_ = 0;
  bool freed_ = false;
};

}  // namespace quelt::audio
