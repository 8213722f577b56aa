#include "platform/audiolib/library.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/audiolib/file_bytes.h"

namespace quelt::audiolib {

namespace {

constexpr int kMaxRate = 192000;
constexpr int kRampsPerSecond = 200;  // 5 ms glides

bool valid_volume(int volume) { return volume >= 0 && volume <= 100; }

// Mixes frames of `in` (`chans` samples a frame, the last one the right) into the stereo `out`
// while the gain glides towards `target`, until it is there or `run` frames are mixed; gives how
// many were.
size_t mix_gliding(GainRamp& ramp, float target, float step, const int16_t* in, size_t chans, float* out, size_t run) {
  size_t n = 0;
  for (; n < run && ramp.gain != target; ++n) {
    const float gain = ramp.next(target, step) / Pcm::kFullScale;
    out[2 * n] += static_cast<float>(in[n * chans]) * gain;
    out[2 * n + 1] += static_cast<float>(in[n * chans + chans - 1]) * gain;
  }
  return n;
}

// Mixes `run` frames of `in` (mono or stereo) into the stereo `out` at a steady gain.
void mix_steady(float target, const int16_t* in, size_t chans, float* out, size_t run) {
  const float gain = target / Pcm::kFullScale;
  if (chans == 1) {
    for (size_t n = 0; n < run; ++n) {
      out[2 * n] += static_cast<float>(in[n]) * gain;
      out[2 * n + 1] += static_cast<float>(in[n]) * gain;
    }
  } else {
    for (size_t n = 0; n < run * 2; ++n) out[n] += static_cast<float>(in[n]) * gain;
  }
}

}  // namespace

// The music loaded at start-up is the first module of the process, and would pay for libopenmpt
// getting ready on the main thread, just before the first picture.
Library::Library(std::unique_ptr<Output> output, size_t music_read_ahead)
    : output_(std::move(output)), music_read_ahead_(music_read_ahead) {
  background_.post([] { ModuleMusic::warm_up(); });
}

// The output's thread must stop pulling before the state it reads goes away (the library's own
// thread, the last member, ends first of the rest).
Library::~Library() { output_.reset(); }

// fail, no_handle and succeed write error_ without locking, so their callers must hold mutex_.
bool Library::fail(Error e) {
  error_ = e;
  return false;
}

Handle Library::no_handle(Error e) {
  error_ = e;
  return 0;
}

// The loaders give up while they do not hold the lock, so this takes it for them; calling it with
// mutex_ held would deadlock.
Handle Library::load_failed(Error e) {
  std::lock_guard lock(mutex_);
  return no_handle(e);
}

bool Library::initialised() {
  std::lock_guard lock(mutex_);
  return initialised_;
}

bool Library::succeed() {
  error_ = Error::Ok;
  return true;
}

// Samples, playbacks and modules share one range of numbers, which lets the channel calls look a
// handle up in both maps without mistaking one kind for another. After the counter wraps, 0 and
// handles still in use are skipped.
Handle Library::new_handle() {
  for (;;) {
    const Handle h = next_handle_++;
    if (next_handle_ == 0) next_handle_ = 1;
    if (h != 0 && !templates_.contains(h) && !voices_.contains(h) && !musics_.contains(h)) return h;
  }
}

// The output opens without the lock: its thread takes the lock for every pull while holding a lock
// of the device's own, which opening the device takes too.
bool Library::Init(int device, int freq) {
  {
    std::lock_guard lock(mutex_);
    if (initialised_) return fail(Error::Already);
    if (device != kDefaultDevice) return fail(Error::Device);
    if (freq <= 0 || freq > kMaxRate) return fail(Error::IllegalParam);
    rate_ = freq;  // before the output starts pulling
    ramp_step_ = 1.0f / static_cast<float>(std::max(1, freq / kRampsPerSecond));
  }
  const bool opened = output_->open(device, freq, *this);
  std::lock_guard lock(mutex_);
  if (!opened) return fail(Error::Device);
  initialised_ = true;
  return succeed();
}

// Decoding runs outside the lock, so a load never holds up the output's thread.
Handle Library::MusicLoad(const std::string& path) {
  if (!initialised()) return load_failed(Error::NotInitialised);
  auto bytes = read_file_bytes(path);
  if (!bytes) return load_failed(Error::FileOpen);
  auto module = ModuleMusic::load(*bytes);
  if (!module) return load_failed(Error::FileFormat);
  const std::optional<std::string> flaw = module->flaw();
  Handle h = 0;
  FaultReport report;
  {
    std::lock_guard lock(mutex_);
    h = new_handle();
    musics_.emplace(h, Music{MusicStream(std::move(*module)), 100, 0, State::Idle, {}, {}});
    succeed();
    report = fault_report_;
  }
  // Loaded all the same: what there is of it plays, and the game goes on as with a sound one.
  if (flaw && report) report(path, *flaw);
  return h;
}

Handle Library::SampleLoad(const std::string& path, uint32_t max_playbacks) {
  if (!initialised()) return load_failed(Error::NotInitialised);
  if (max_playbacks == 0 || max_playbacks > kMaxPlaybacks) return load_failed(Error::IllegalParam);
  auto bytes = read_file_bytes(path);
  if (!bytes) return load_failed(Error::FileOpen);
  if (!ogg_opens(*bytes)) return load_failed(Error::FileFormat);
  std::lock_guard lock(mutex_);
  const Handle h = new_handle();
  templates_.emplace(h, Template{path, std::move(*bytes), false, {}, max_playbacks, 100, {}});
  background_.post([this, h] {
    std::unique_lock background_lock(mutex_);
    decoded(background_lock, h);
  });
  succeed();
  return h;
}

// The handle has to leave both places: render_locked looks up each listed voice with at(), which
// throws for a missing one. The template's own channel list is left to the caller.
void Library::drop_voice(Handle channel) {
  std::erase(mixing_voices_, channel);
  voices_.erase(channel);
}

// Finished playbacks go back to their template when it hands out a new one, once faded out;
// idle ones (drawn but never started) only when the template is full.
void Library::give_back(Template& t, bool idle_too) {
  std::erase_if(t.channels, [&](Handle c) {
    const Voice& v = voices_.at(c);
    const State s = v.state;
    // Worked out before drop_voice, which destroys the voice that v refers to. Playing and paused
    // voices stay, whatever idle_too says.
    const bool done = !v.mixing && (s == State::Stopped || s == State::Ended || (idle_too && s == State::Idle));
    if (done) drop_voice(c);
    return done;
  });
}

// The template with its sound decoded, now unless a thread is already at it, then waited for. The
// lock is let go meanwhile, so the output's thread mixes on. Nothing when the template has gone or
// its file passed the look at load but its sound does not decode: that is told once, by whoever
// decodes it.
Library::Template* Library::decoded(std::unique_lock<std::mutex>& lock, Handle sample) {
  for (;;) {
    auto it = templates_.find(sample);
    if (it == templates_.end()) return nullptr;
    Template& t = it->second;
    if (t.decoding) {
      decode_done_.wait(lock);
      continue;
    }
    if (t.encoded.empty()) return t.pcm.frames.empty() ? nullptr : &t;
    t.decoding = true;
    const std::vector<char> bytes = std::exchange(t.encoded, {});
    const std::string path = t.path;
    const FaultReport report = fault_report_;
    const int rate = rate_;
    lock.unlock();
    std::string why;
    std::optional<Pcm> pcm = decode_ogg(bytes, rate, &why);
    if (!pcm && report) report(path, why);
    lock.lock();
    if (auto again = templates_.find(sample); again != templates_.end()) {
      again->second.decoding = false;
      if (pcm) again->second.pcm = std::move(*pcm);
    }
    decode_done_.notify_all();
  }
}

void Library::finish_decoding() { background_.flush(); }

void Library::set_fault_report(FaultReport report) {
  std::lock_guard lock(mutex_);
  fault_report_ = std::move(report);
}

Handle Library::SampleGetChannel(Handle sample, bool) {
  std::unique_lock lock(mutex_);
  if (!templates_.contains(sample)) return no_handle(Error::BadHandle);
  Template* decoded_template = decoded(lock, sample);
  if (!decoded_template) return no_handle(Error::FileFormat);
  Template& t = *decoded_template;
  give_back(t, false);
  if (t.channels.size() >= t.max) give_back(t, true);
  if (t.channels.size() >= t.max) return no_handle(Error::NoChannel);
  const Handle h = new_handle();
  voices_.emplace(h, Voice{&t.pcm, 0, t.volume, 0, State::Idle, {}, false});
  t.channels.push_back(h);
  succeed();
  return h;
}

std::vector<Handle> Library::SampleGetChannels(Handle sample) {
  std::lock_guard lock(mutex_);
  auto it = templates_.find(sample);
  if (it == templates_.end()) {
    fail(Error::BadHandle);
    return {};
  }
  std::vector<Handle> sounding;
  for (Handle c : it->second.channels) {
    const State s = voices_.at(c).state;
    // A stopped voice is left out at once, even while its fade can still be heard.
    if (s == State::Playing || s == State::Paused) sounding.push_back(c);
  }
  succeed();
  return sounding;
}

bool Library::SampleGetInfo(Handle sample, SampleInfo& info) {
  std::unique_lock lock(mutex_);
  if (!templates_.contains(sample)) return fail(Error::BadHandle);
  const Template* decoded_template = decoded(lock, sample);
  if (!decoded_template) return fail(Error::FileFormat);
  const Template& t = *decoded_template;
  info.freq = static_cast<uint32_t>(rate_);
  info.chans = static_cast<uint32_t>(t.pcm.channels);
  info.length = static_cast<uint32_t>(std::min<size_t>(t.pcm.frames.size() * 2, UINT32_MAX));
  info.max = t.max;
  info.volume = t.volume;
  return succeed();
}

bool Library::SampleSetInfo(Handle sample, const SampleInfo& info) {
  std::lock_guard lock(mutex_);
  auto it = templates_.find(sample);
  if (it == templates_.end()) return fail(Error::BadHandle);
  if (info.volume > 100) return fail(Error::IllegalParam);
  it->second.volume = info.volume;
  return succeed();
}

bool Library::ChannelSetAttributes(Handle channel, int freq, int volume, int pan) {
  std::lock_guard lock(mutex_);
  uint32_t* target = nullptr;
  if (auto v = voices_.find(channel); v != voices_.end()) target = &v->second.volume;
  if (auto m = musics_.find(channel); m != musics_.end()) target = &m->second.volume;
  if (!target) return fail(Error::BadHandle);
  if (freq != kKeepFrequency || pan != kKeepPan) return fail(Error::IllegalParam);
  if (volume == kKeepVolume) return succeed();
  // Checked as an int, before the cast below could turn a negative volume into a huge one. The
  // mixer picks the new volume up in its next block and glides to it.
  if (!valid_volume(volume)) return fail(Error::IllegalParam);
  *target = static_cast<uint32_t>(volume);
  return succeed();
}

bool Library::ChannelGetInfo(Handle channel, ChannelInfo& info) {
  std::lock_guard lock(mutex_);
  info.freq = static_cast<uint32_t>(rate_);
  if (auto v = voices_.find(channel); v != voices_.end()) {
    info.chans = static_cast<uint32_t>(v->second.pcm->channels);
    info.flags = v->second.flags;
    return succeed();
  }
  if (auto m = musics_.find(channel); m != musics_.end()) {
    info.chans = 2;
    info.flags = m->second.flags;
    return succeed();
  }
  return fail(Error::BadHandle);
}

bool Library::ChannelSetFlags(Handle channel, uint32_t flags) {
  std::lock_guard lock(mutex_);
  if (auto v = voices_.find(channel); v != voices_.end()) {
    v->second.flags = flags;
    return succeed();
  }
  if (auto m = musics_.find(channel); m != musics_.end()) {
    m->second.flags = flags;
    m->second.stream.set_loop((flags & kLoopFlag) != 0);
    return succeed();
  }
  return fail(Error::BadHandle);
}

// A start from the top sounds at once; a playback resumed in the middle fades in.
bool Library::ChannelPlay(Handle channel, bool restart) {
  std::lock_guard lock(mutex_);
  if (auto v = voices_.find(channel); v != voices_.end()) {
    Voice& voice = v->second;
    const bool resume = !restart && (voice.state == State::Paused || voice.state == State::Stopped);
    if (restart || voice.state == State::Ended) voice.frame = 0;
    voice.state = State::Playing;
    if (!voice.mixing) {
      voice.ramp.gain = resume ? 0 : ramp_target(voice.state, voice.volume);
      voice.mixing = true;
      mixing_voices_.push_back(channel);
    }
    return succeed();
  }
  if (auto m = musics_.find(channel); m != musics_.end()) {
    Music& music = m->second;
    const bool resume = !restart && (music.state == State::Paused || music.state == State::Stopped);
    if (restart || music.state == State::Ended) {
      keep_fading_tail(music);
      music.stream.set_position(0, 0);
    }
    music.state = State::Playing;
    if (!resume) music.ramp.gain = ramp_target(music.state, music.volume);
    return succeed();
  }
  return fail(Error::BadHandle);
}

bool Library::ChannelSetPosition(Handle channel, uint64_t position) {
  std::lock_guard lock(mutex_);
  if (auto v = voices_.find(channel); v != voices_.end()) {
    Voice& voice = v->second;
    const uint64_t frame = position / (2 * static_cast<uint64_t>(voice.pcm->channels));
    if (frame >= voice.pcm->frame_count()) return fail(Error::Position);
    voice.frame = static_cast<size_t>(frame);
    if (voice.state == State::Ended) voice.state = State::Stopped;
    return succeed();
  }
  if (auto m = musics_.find(channel); m != musics_.end()) {
    Music& music = m->second;
    if (position >> 32) return fail(Error::Position);
    const int order = static_cast<int>(position & 0xFFFF);
    const int row = static_cast<int>((position >> 16) & 0xFFFF);
    if (!music.stream.has_position(order, row)) return fail(Error::Position);
    keep_fading_tail(music);
    music.stream.set_position(order, row);
    if (music.state == State::Ended) music.state = State::Stopped;
    return succeed();
  }
  return fail(Error::BadHandle);
}

bool Library::ChannelStop(Handle channel) {
  std::lock_guard lock(mutex_);
  if (auto v = voices_.find(channel); v != voices_.end()) {
    // An ended voice stays Ended, so that playing it again starts from the top instead of resuming
    // at its end.
    if (v->second.state != State::Ended) v->second.state = State::Stopped;
    return succeed();
  }
  if (auto m = musics_.find(channel); m != musics_.end()) {
    if (m->second.state != State::Ended) m->second.state = State::Stopped;
    return succeed();
  }
  return fail(Error::BadHandle);
}

bool Library::ChannelPause(Handle channel) {
  std::lock_guard lock(mutex_);
  State* state = nullptr;
  if (auto v = voices_.find(channel); v != voices_.end()) state = &v->second.state;
  if (auto m = musics_.find(channel); m != musics_.end()) state = &m->second.state;
  if (!state) return fail(Error::BadHandle);
  if (*state != State::Playing) return fail(Error::NotPlaying);
  *state = State::Paused;
  return succeed();
}

int Library::ErrorGetCode() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(error_);
}

bool Library::MusicFree(Handle music) {
  std::lock_guard lock(mutex_);
  if (musics_.erase(music) == 0) return fail(Error::BadHandle);
  return succeed();
}

bool Library::SampleFree(Handle sample) {
  std::lock_guard lock(mutex_);
  auto it = templates_.find(sample);
  if (it == templates_.end()) return fail(Error::BadHandle);
  // The voices go before the template, because they point into its pcm.
  for (Handle c : it->second.channels) drop_voice(c);
  templates_.erase(it);
  return succeed();
}

float Library::ramp_target(State state, uint32_t volume) const {
  return state == State::Playing ? static_cast<float>(volume) / 100.0f : 0.0f;
}

// A jump to another place restarts every voice of the module, and the place left would stop dead
// (a click at every change of tune). Its next few milliseconds as they would have been heard (what
// was read ahead first) are taken now, fading to nothing, and mixed under the new place; a jump
// soon after another adds to the tail still fading.
void Library::keep_fading_tail(Music& m) {
  if (m.ramp.gain <= 0) return;
  const size_t frames = static_cast<size_t>(std::max(1, rate_ / kRampsPerSecond));
  std::vector<float> tail(frames * 2, 0.0f);
  const size_t n = m.stream.pull(tail.data(), frames, 0, rate_);
  for (size_t i = 0; i < n; ++i) {
    const float fade = m.ramp.gain * (1.0f - static_cast<float>(i + 1) / static_cast<float>(frames));
    tail[2 * i] *= fade;
    tail[2 * i + 1] *= fade;
  }
  for (size_t i = 0; i < m.tail.size() && i < tail.size(); ++i) tail[i] += m.tail[i];
  m.tail = std::move(tail);
}

void Library::mix_voice(Voice& v, float* mix, size_t frames) {
  const Pcm& pcm = *v.pcm;
  const size_t length = pcm.frame_count();
  const size_t chans = static_cast<size_t>(pcm.channels);
  const float target = ramp_target(v.state, v.volume);
  size_t i = 0;
  while (i < frames) {
    if (v.frame >= length) {
      if ((v.flags & kLoopFlag) == 0) {
        v.state = State::Ended;
        v.ramp.gain = 0;
        return;
      }
      v.frame = 0;
    }
    const size_t run = std::min(frames - i, length - v.frame);
    const int16_t* in = &pcm.frames[v.frame * chans];
    float* out = mix + i * 2;
    size_t n = run;
    if (v.ramp.gain != target) {  // gliding: frame by frame until the target is reached
      n = mix_gliding(v.ramp, target, ramp_step_, in, chans, out, run);
      if (v.ramp.gain == 0 && target == 0) {  // faded out
        v.frame += n;
        return;
      }
    } else {
      mix_steady(target, in, chans, out, run);
    }
    v.frame += n;
    i += n;
  }
}

void Library::mix_music(Music& m, float* mix, size_t frames) {
  const size_t tail = std::min(m.tail.size(), frames * 2);
  for (size_t i = 0; i < tail; ++i) mix[i] += m.tail[i];
  m.tail.erase(m.tail.begin(), m.tail.begin() + static_cast<std::ptrdiff_t>(tail));
  const float target = ramp_target(m.state, m.volume);
  if (target == 0 && m.ramp.gain == 0 && m.state != State::Playing) return;
  if (music_scratch_.size() < frames * 2) music_scratch_.resize(frames * 2);
  const size_t n = m.stream.pull(music_scratch_.data(), frames, music_read_ahead_, rate_);
  for (size_t i = 0; i < n; ++i) {
    const float gain = m.ramp.next(target, ramp_step_);
    mix[2 * i] += music_scratch_[2 * i] * gain;
    mix[2 * i + 1] += music_scratch_[2 * i + 1] * gain;
  }
  if (n < frames) {
    if (m.state == State::Playing) m.state = State::Ended;
    m.ramp.gain = 0;
  }
}

// The caller holds mutex_. Voices and modules add to the block, so it has to be cleared first.
void Library::render_locked(float* mix, size_t frames) {
  std::fill(mix, mix + frames * 2, 0.0f);
  for (auto& entry : musics_) mix_music(entry.second, mix, frames);
  for (Handle c : mixing_voices_) mix_voice(voices_.at(c), mix, frames);
  std::erase_if(mixing_voices_, [&](Handle c) {
    Voice& v = voices_.at(c);
    // The flag and the list change together; ChannelPlay relies on the flag to know whether to add
    // the voice, and give_back to know that its fade is over.
    v.mixing = v.state == State::Playing || v.ramp.gain > 0;
    return !v.mixing;
  });
  // render_s16 needs this bound: a sum beyond 1 would not fit 16 bits after scaling by 32767.
  for (size_t i = 0; i < frames * 2; ++i) mix[i] = std::clamp(mix[i], -1.0f, 1.0f);
}

void Library::render(float* mix, size_t frames) {
  std::lock_guard lock(mutex_);
  render_locked(mix, frames);
}

void Library::render_s16(int16_t* out, size_t frames) {
  std::lock_guard lock(mutex_);
  // The buffer is shared between calls, so it is filled and converted under the lock; it only ever
  // grows.
  if (float_scratch_.size() < frames * 2) float_scratch_.resize(frames * 2);
  render_locked(float_scratch_.data(), frames);
  for (size_t i = 0; i < frames * 2; ++i) out[i] = static_cast<int16_t>(float_scratch_[i] * 32767.0f);
}

}  // namespace quelt::audiolib
