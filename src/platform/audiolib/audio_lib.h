#pragma once
// The audio library's call set, as the sound bank uses it.
//
// Handles are plain numbers, 0 meaning none. The music handle is a channel in its own right; a
// sample handle is a template that hands out playback channels. Volumes run from 0 (silent) to
// 100 (full). Every call records an error code that ErrorGetCode reads back (Ok after a success).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quelt::audiolib {

using Handle = uint32_t;

inline constexpr uint32_t kLoopFlag = 4;
inline constexpr int kDefaultDevice = 1;
inline constexpr uint32_t kMaxPlaybacks = 65535;
// ChannelSetAttributes: these leave the frequency and the pan as they are.
inline constexpr int kKeepFrequency = -1;
inline constexpr int kKeepPan = -101;
// Volume -1 in ChannelSetAttributes leaves the volume too.
inline constexpr int kKeepVolume = -1;

enum class Error : int {
  Ok = 0,
  NotInitialised = 1,
  FileOpen = 2,    // missing, unreadable, or not a regular file
  FileFormat = 3,  // not a module / not Ogg Vorbis / truncated or empty
  BadHandle = 4,
  Position = 5,   // no such order and row, or beyond the sample's end
  NoChannel = 6,  // every playback of the sample is sounding
  IllegalParam = 7,
  Device = 8,  // the output device cannot be opened
  Already = 9,
  NotPlaying = 10,
};

struct SampleInfo {
  uint32_t freq = 0;  // of the decoded sound: the device rate
  uint32_t chans = 0;
  uint32_t length = 0;  // bytes of the decoded sound, 16-bit
  uint32_t max = 0;     // playbacks at once
  uint32_t volume = 0;  // default volume of channels drawn from now on
};

// Tells of a sound file that loaded but is found unusable: an effect whose sound does not decode
// ("damaged"), when it is decoded; a music cut short or without an order to play, as it loads.
// With why in a few words; once a file, from any thread.
using FaultReport = std::function<void(const std::string& path, const std::string& why)>;

struct ChannelInfo {
  uint32_t freq = 0;
  uint32_t chans = 0;
  uint32_t flags = 0;
};

class AudioLib {
 public:
  virtual ~AudioLib() = default;

  // Device 1 is the default output; freq is the mixing rate asked for.
  virtual bool Init(int device, int freq) = 0;
  virtual Handle MusicLoad(const std::string& path) = 0;
  virtual Handle SampleLoad(const std::string& path, uint32_t max_playbacks) = 0;
  // A new channel each time (only_new off): the oldest finished playbacks are given back first.
  virtual Handle SampleGetChannel(Handle sample, bool only_new) = 0;
  // The playbacks of a sample that are still sounding: playing or paused.
  virtual std::vector<Handle> SampleGetChannels(Handle sample) = 0;
  virtual bool SampleGetInfo(Handle sample, SampleInfo& info) = 0;
  // Only the default volume is taken from the record.
  virtual bool SampleSetInfo(Handle sample, const SampleInfo& info) = 0;
  // Frequency and pan stay fixed: only kKeepFrequency and kKeepPan are accepted for them.
  virtual bool ChannelSetAttributes(Handle channel, int freq, int volume, int pan) = 0;
  virtual bool ChannelGetInfo(Handle channel, ChannelInfo& info) = 0;
  virtual bool ChannelSetFlags(Handle channel, uint32_t flags) = 0;
  // Starts or resumes; with restart, from the beginning. A channel that played to its end
  // starts from its beginning either way.
  virtual bool ChannelPlay(Handle channel, bool restart) = 0;
  // Music: order in the low 16 bits, row in the next 16. Sample: a byte of the decoded sound.
  virtual bool ChannelSetPosition(Handle channel, uint64_t position) = 0;
  virtual bool ChannelStop(Handle channel) = 0;
  virtual bool ChannelPause(Handle channel) = 0;
  virtual int ErrorGetCode() = 0;
  virtual bool MusicFree(Handle music) = 0;
  virtual bool SampleFree(Handle sample) = 0;

  // Not a call of the set: where the library's later findings go. Not logged.
  virtual void set_fault_report(FaultReport report) = 0;
};

}  // namespace quelt::audiolib
