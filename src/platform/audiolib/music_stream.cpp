/*
 * Plays the module through a buffer: pull empties it with hand_over and, once nothing is left, has
 * read_on fill it again through refill. A looping round that comes up short is only noted, and
 * acted on when the frames before its end have been heard. ended_ stops further reads, but not the
 * frames still buffered.
 */
#include "platform/audiolib/music_stream.h"

#include <algorithm>
#include <utility>

namespace quelt::audiolib {

namespace {
constexpr int kEndFadesPerSecond = 10;  // libopenmpt's own fade at the end of a song: 100 ms
}  // namespace

void MusicStream::set_loop(bool loop) {
  loop_ = loop;
  module_.set_loop(loop);
}

void MusicStream::set_position(int order, int row) {
  module_.set_position(order, row);
  ahead_.clear();
  ahead_at_ = 0;
  round_ends_ahead_ = false;
  fade_left_ = 0;
  ended_ = false;
}

void MusicStream::refill(size_t frames, int rate) {
  ahead_.resize(frames * 2);
  const size_t n = module_.read(ahead_.data(), frames, rate);
  ahead_.resize(n * 2);
  ahead_at_ = 0;
  // Fewer frames than asked for mean an end: of the round while looping, otherwise of the music.
  if (n < frames) (loop_ ? round_ends_ahead_ : ended_) = true;
}

void MusicStream::read_on(size_t wanted, size_t read_ahead, int rate) {
  // Cleared before refill, which may set it anew for the following round.
  const bool new_round = std::exchange(round_ends_ahead_, false);
  if (new_round && !loop_ && fade_left_ == 0)
    fade_left_ = fade_length_ = static_cast<size_t>(std::max(1, rate / kEndFadesPerSecond));
  refill(loop_ && fade_left_ == 0 ? std::max(read_ahead, wanted) : wanted, rate);
  // A module whose round holds nothing would go round for ever.
  if (new_round && ahead_frames() == 0) ended_ = true;
}

size_t MusicStream::hand_over(float* stereo, size_t frames) {
  const float* in = &ahead_[ahead_at_];
  if (fade_left_ == 0) {
    std::copy(in, in + 2 * frames, stereo);
    ahead_at_ += 2 * frames;
    return frames;
  }
  const size_t n = std::min(frames, fade_left_);
  for (size_t i = 0; i < n; ++i) {
    // Counted down before dividing, so the last frame is silent: at 22050 Hz the gain runs from
    // 2204/2205 to 0.
    const float gain = static_cast<float>(--fade_left_) / static_cast<float>(fade_length_);
    stereo[2 * i] = in[2 * i] * gain;
    stereo[2 * i + 1] = in[2 * i + 1] * gain;
  }
  ahead_at_ += 2 * n;
  if (fade_left_ == 0) {
    ended_ = true;
    // Drops the frames past the fade, which pull would otherwise hand over at full gain.
    ahead_at_ = ahead_.size();
  }
  return n;
}

size_t MusicStream::pull(float* stereo, size_t frames, size_t read_ahead, int rate) {
  size_t done = 0;
  while (done < frames) {
    if (ahead_frames() == 0) {
      if (ended_) break;
      read_on(frames - done, read_ahead, rate);
      continue;
    }
    done += hand_over(stereo + 2 * done, std::min(frames - done, ahead_frames()));
  }
  return done;
}

}  // namespace quelt::audiolib
