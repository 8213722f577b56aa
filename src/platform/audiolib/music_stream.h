#pragma once
// The music as the mix hears it. A looping music is read from its module several device buffers
// at a time, so the output's thread seldom wakes libopenmpt (and the caches it needs). What was
// read ahead plays as if it had been read the moment it is heard: a jump drops it, and the end of
// a round found in it is decided by the loop setting when it is heard.
//
// A music that is to end is not read ahead: libopenmpt decides its end inside the read, and a
// loop set a moment before that end must still reach it.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/audiolib/module_music.h"

namespace quelt::audiolib {

class MusicStream {
 public:
  explicit MusicStream(ModuleMusic module) : module_(std::move(module)) {}

  void set_loop(bool loop);
  bool has_position(int order, int row) const { return module_.has_position(order, row); }
  // Heard at once: what was read ahead of the place left is dropped.
  void set_position(int order, int row);
  // The next `frames` stereo frames as heard; fewer once the music has come to its end. A looping
  // music is read from its module `read_ahead` frames at a time at least.
  size_t pull(float* stereo, size_t frames, size_t read_ahead, int rate);

 private:
  size_t ahead_frames() const { return (ahead_.size() - ahead_at_) / 2; }
  // Reads `frames` from the module into the emptied ahead_, noting where its round or its music ends.
  void refill(size_t frames, int rate);
  // Once what was read ahead is used up: reads the next `wanted` frames, or more for a looping
  // module, and starts the fade that ends a module played once when its round has ended.
  void read_on(size_t wanted, size_t read_ahead, int rate);
  // Hands over up to `frames` of what was read ahead, faded where the end fades; gives how many.
  size_t hand_over(float* stereo, size_t frames);

  ModuleMusic module_;
  bool loop_ = false;
  std::vector<float> ahead_;  // stereo, read and not yet heard from ahead_at_ on
  size_t ahead_at_ = 0;
  bool round_ends_ahead_ = false;  // the module's round ends where ahead_ does
  // The loop was cleared after the end of a round had been read ahead, and then that end was
  // heard: the music ends there as libopenmpt ends one, fading out over 100 ms, though over the
  // start of the next round rather than its last notes ringing on.
  size_t fade_left_ = 0;
  size_t fade_length_ = 0;
  bool ended_ = false;
};

}  // namespace quelt::audiolib
