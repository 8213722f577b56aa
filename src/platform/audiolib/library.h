#pragma once
// The audio library itself: handles, templates, playback channels and the mixer behind them.
// Every call is safe against the output's thread, which pulls the mix through render().
//
// A thread of the library's own works ahead of the calls: first it makes libopenmpt ready for the
// music, then it decodes the effects in the order they were loaded. A playback of an effect not
// decoded yet decodes it at once, or waits for the thread already at it.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audiolib/audio_lib.h"
#include "platform/audiolib/gain_ramp.h"
#include "platform/audiolib/job_thread.h"
#include "platform/audiolib/music_stream.h"
#include "platform/audiolib/ogg_sample.h"
#include "platform/audiolib/output.h"

namespace quelt::audiolib {

class Library : public AudioLib {
 public:
  // A looping music is read eight device buffers (of 512 frames) at a time, at least. On a still
  // screen, waking libopenmpt with cold caches for every buffer was most of the output thread's
  // work: four buffers at a time halve its cost, eight halve it again, more do little more.
  static constexpr size_t kMusicReadAhead = 4096;

  // `music_read_ahead` 0 reads only what each pull of the mix needs.
  explicit Library(std::unique_ptr<Output> output, size_t music_read_ahead = kMusicReadAhead);
  ~Library() override;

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
  void set_fault_report(FaultReport report) override;

  // Returns once every effect loaded so far is decoded (or found not to decode): tests wait on it.
  void finish_decoding();

  // The next `frames` stereo frames of the mix at the Init rate, clipped to -1..1.
  void render(float* mix, size_t frames);
  void render_s16(int16_t* out, size_t frames);

 private:
  enum class State { Idle, Playing, Paused, Stopped, Ended };
  struct Template {
    std::string path;
    // The file as read, until the library's thread, a playback or a look at its length decodes it
    // into `pcm`: start-up reads and checks every sound but decodes none.
    std::vector<char> encoded;
    bool decoding = false;  // by a thread that has let go of the lock meanwhile
    Pcm pcm;
    uint32_t max = 0;
    uint32_t volume = 100;
    std::vector<Handle> channels;
  };
  struct Voice {
    const Pcm* pcm = nullptr;
    size_t frame = 0;
    uint32_t volume = 100;
    uint32_t flags = 0;
    State state = State::Idle;
    GainRamp ramp;
    bool mixing = false;  // in mixing_voices_: sounding, or fading out after a stop or pause
  };
  struct Music {
    MusicStream stream;
    uint32_t volume = 100;
    uint32_t flags = 0;
    State state = State::Idle;
    GainRamp ramp;
    std::vector<float> tail;  // stereo: the place just left, fading out under the new one
  };

  bool fail(Error e);
  Handle no_handle(Error e);
  Handle load_failed(Error e);  // takes the lock itself
  bool initialised();
  bool succeed();
  Handle new_handle();
  void drop_voice(Handle channel);
  void give_back(Template& t, bool idle_too);
  Template* decoded(std::unique_lock<std::mutex>& lock, Handle sample);
  float ramp_target(State state, uint32_t volume) const;
  void keep_fading_tail(Music& m);
  void mix_voice(Voice& v, float* mix, size_t frames);
  void mix_music(Music& m, float* mix, size_t frames);
  void render_locked(float* mix, size_t frames);

  std::mutex mutex_;
  std::condition_variable decode_done_;
  std::unique_ptr<Output> output_;
  bool initialised_ = false;
  int rate_ = 0;
  size_t music_read_ahead_;
  Error error_ = Error::Ok;
  Handle next_handle_ = 1;
  std::map<Handle, Template> templates_;
  std::unordered_map<Handle, Voice> voices_;
  std::map<Handle, Music> musics_;
  float ramp_step_ = 1;
  std::vector<Handle> mixing_voices_;
  std::vector<float> music_scratch_;
  std::vector<float> float_scratch_;
  FaultReport fault_report_;
  JobThread background_;  // last, so it ends first: its jobs use all the rest
};

}  // namespace quelt::audiolib
