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
  if (n < frames) (loop_ ? round_ends_ahead_ : ended_) = true;
}

size_t MusicStream::pull(float* stereo, size_t frames, size_t read_ahead, int rate) {
  size_t done = 0;
  while (done < frames) {
    if (ahead_frames() == 0) {
      if (ended_) break;
      const bool new_round = std::exchange(round_ends_ahead_, false);
      if (new_round && !loop_ && fade_left_ == 0)
        fade_left_ = fade_length_ = static_cast<size_t>(std::max(1, rate / kEndFadesPerSecond));
      const size_t wanted = frames - done;
      refill(loop_ && fade_left_ == 0 ? std::max(read_ahead, wanted) : wanted, rate);
      // A module whose round holds nothing would go round for ever.
      if (new_round && ahead_frames() == 0) ended_ = true;
      continue;
    }
    size_t n = std::min(frames - done, ahead_frames());
    const float* in = &ahead_[ahead_at_];
    float* out = stereo + 2 * done;
    if (fade_left_ > 0) {
      n = std::min(n, fade_left_);
      for (size_t i = 0; i < n; ++i) {
        const float gain = static_cast<float>(--fade_left_) / static_cast<float>(fade_length_);
        out[2 * i] = in[2 * i] * gain;
        out[2 * i + 1] = in[2 * i + 1] * gain;
      }
      ahead_at_ += 2 * n;
      if (fade_left_ == 0) {
        ended_ = true;
        ahead_at_ = ahead_.size();
      }
    } else {
      std::copy(in, in + 2 * n, out);
      ahead_at_ += 2 * n;
    }
    done += n;
  }
  return done;
}

}  // namespace quelt::audiolib
