#pragma once
// A tracker module played by libopenmpt, addressed by order and row.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace openmpt {
class module;
}

namespace quelt::audiolib {

class ModuleMusic {
 public:
  // Nothing when the bytes are not a module libopenmpt can play, or an extended module whose
  // header claims more than the format holds.
  static std::optional<ModuleMusic> load(const std::vector<char>& bytes);
  ModuleMusic(ModuleMusic&&) noexcept;
  ModuleMusic& operator=(ModuleMusic&&) noexcept;
  ~ModuleMusic();

  // libopenmpt's first module in a process costs 10-15 ms once (its tables made, its code paged
  // in). A module of two kilobytes made first takes that on, so whoever then loads the music
  // finds it done. Once a process; a second call waits for the first.
  static void warm_up();

  // What is wrong with a module that loads but cannot play as its maker meant, in words a player
  // can act on: one cut short, or one without an order that can be played. Nothing for a sound one.
  const std::optional<std::string>& flaw() const { return flaw_; }

  // Loops forever, or plays to the end of the current tune and fades out over 100 ms.
  void set_loop(bool loop);
  bool has_position(int order, int row) const;
  // False, and the position unchanged, when there is no such order or row.
  bool set_position(int order, int row);
  // Up to `frames` stereo frames into `stereo`; fewer at the end of the music or, looping, at the
  // end of each round, the next read going on with the next round as if nothing had stopped.
  size_t read(float* stereo, size_t frames, int rate);

 private:
  explicit ModuleMusic(std::unique_ptr<openmpt::module> module);
  std::optional<std::string> flaw_in(const std::vector<char>& bytes, bool extended) const;
  std::unique_ptr<openmpt::module> module_;
  std::optional<std::string> flaw_;
  bool loop_ = false;
};

}  // namespace quelt::audiolib
