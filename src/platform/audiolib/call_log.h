#pragma once
// An audio library that reports every call, with its arguments and result, before passing it
// on: the headless game prints these, and tests read them.

#include <functional>
#include <memory>
#include <string>

#include "platform/audiolib/audio_lib.h"

namespace quelt::audiolib {

// call: the call's name ("ChannelPlay"); args: its arguments and " -> " its result, e.g.
// "17 0 -> 1". Texts are double-quoted.
using CallLog = std::function<void(const std::string& call, const std::string& args)>;

class LoggedAudioLib : public AudioLib {
 public:
  LoggedAudioLib(std::unique_ptr<AudioLib> inner, CallLog log);

  bool Init(int device, int freq) override;
  Handle MusicLoad(const std::string& path) override;
  Handle SampleLoad(const std::string& path, uint32_t max_playbacks) override;
  Handle SampleGetChannel(Handle sample, bool only_new) override;
  std::vector<Handle> SampleGetChannels(Handle sample) override;
  bool SampleGetInfo(Handle sample, SampleInfo& info) override;
  bool SampleSetInfo(Handle sample, const SampleInfo& info) override;
  bool ChannelSetAttributes(Handle channel, int freq, int volume, int pan) override;
  bool ChannelGetInfo(Handle channel, ChannelInfo& info) override;
  bool ChannelSetFlags(Handle channel, uint32_t flags) override;
  bool ChannelPlay(Handle channel, bool restart) override;
  bool ChannelSetPosition(Handle channel, uint64_t position) override;
  bool ChannelStop(Handle channel) override;
  bool ChannelPause(Handle channel) override;
  int ErrorGetCode() override;
  bool MusicFree(Handle music) override;
  bool SampleFree(Handle sample) override;
  void set_fault_report(FaultReport report) override { inner_->set_fault_report(std::move(report)); }

 private:
  std::unique_ptr<AudioLib> inner_;
  CallLog log_;
};

}  // namespace quelt::audiolib
