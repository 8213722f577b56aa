#pragma once
// The movie control: the one seam between the host half and the movie half.
//
// The host creates a MovieControl, loads a movie into it, writes root variables as text with
// SetVariable and, once per frame, hands it the input and takes back the commands the movie sent
// during that frame, in the order sent. The movie sees only MovieRuntime.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/movie/frame_rate.h"
#include "platform/movie/input.h"
#include "platform/movie/random.h"
#include "platform/movie/scene.h"
#include "platform/movie/translation.h"
#include "platform/movie/value.h"

namespace quelt::movie {

struct Command {
  std::string name;
  std::string arg;
  bool operator==(const Command&) const = default;
};

// The player as the movie's scripts see it.
class MovieRuntime {
 public:
  MovieRuntime(std::string version, RandomSource& random) : version_(std::move(version)), random_(random) {}

  // Root variables: a missing one reads as undefined; setting undefined removes it.
  const Value& get(std::string_view name) const;
  void set(const std::string& name, Value value);

  // fscommand(): the host receives it after this frame's scripts.
  void fscommand(std::string name, std::string arg = {});

  // A text of the game's own language as the player reads it: in the language the game speaks.
  // Every text the movie shows that is not a player's own goes through here.
  std::string tr(std::string_view russian) const;
  // The same for a text with a number in it, in the form that number takes: in Russian `russian`
  // for one and `russian_plural` for any other.
  std::string tr(std::string_view russian, std::string_view russian_plural, long n) const;
  // The language the game speaks: "ru", its own, or the translation's.
  std::string_view language() const;

  int random(int n) { return random_.draw(n); }
  // The source itself, for rules that draw on their own.
  RandomSource& random_source() { return random_; }
  const Input& input() const { return input_; }
  // Whether a key or pad button acts on this frame: it went down since the last one, or it is held
  // and repeats on this one, kKeyRepeatDelay frames after it went down and every kKeyRepeatPeriod
  // frames after that. Counted in frames, a replay repeats alike whatever the platform does.
  static constexpr long kKeyRepeatDelay = 8;
  static constexpr long kKeyRepeatPeriod = 3;
  bool acts(Key k) const { return acting_.has(k); }
  bool acts_any(Keys keys) const { return acting_.any_of(keys); }
  Keys acting() const { return acting_; }
  Scene& scene() { return scene_; }
  // The picture shown on the last frame.
  const Scene& last_picture() const { return last_; }
  // This frame shows the last frame's picture again (PictureMemo decides when): whatever was
  // added to the scene this frame is dropped when the frame ends.
  void keep_picture() { keep_ = true; }
  // Counts the changes of what every picture is drawn from: a new input, a root variable set to
  // another value, another language. Equal counts on two frames mean none changed in between.
  uint64_t changes() const { return changes_; }
  long frame() const {  // ticks since start: 0 during the first
    ++frame_reads_;
    return frame_;
  }
  // How often `frame` has been read: a picture drawn without reading it has nothing that moves by
  // itself from one frame to the next.
  uint64_t frame_reads() const { return frame_reads_; }
  // The runtime's version string: a platform word, a blank, four comma-separated numbers.
  const std::string& version() const { return version_; }

 private:
  friend class MovieControl;
  std::string version_;
  RandomSource& random_;
  // Looked up by a view of the name, so that a name written in the code is not copied first.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Value, NameHash, std::equal_to<>> vars_;
  std::vector<Command> outbox_;
  std::shared_ptr<const Translation> translation_;
  Input input_;
  std::array<long, kKeyCount> down_at_{};  // the frame each key last went down on
  Keys acting_;
  Scene scene_;
  Scene last_;
  bool keep_ = false;
  uint64_t changes_ = 0;
  long frame_ = 0;
  mutable uint64_t frame_reads_ = 0;
};

// The movie itself: a state machine ticked 25 times a second.
class Movie {
 public:
  virtual ~Movie() = default;
  // One frame: read input and variables, send commands, describe the scene from scratch.
  virtual void tick(MovieRuntime& rt) = 0;
};

class MovieControl {
 public:
  static constexpr int kFramesPerSecond = movie::kFramesPerSecond;
  static constexpr const char* kDefaultVersion = "LNX 8,0,24,0";

  explicit MovieControl(std::unique_ptr<RandomSource> random, std::string version = kDefaultVersion);

  void LoadMovie(std::unique_ptr<Movie> movie);
  bool loaded() const { return movie_ != nullptr; }

  // Sets a root variable at once, as text; the movie sees it on its next frame.
  void SetVariable(const std::string& name, const std::string& value);
  const Value& GetVariable(std::string_view name) const { return rt_.get(name); }

  // The words of the language the game is to speak from the next frame on; none: Russian.
  void set_translation(std::shared_ptr<const Translation> translation);

  // Runs one frame with this input and returns the commands it sent, in order.
  std::vector<Command> advance(const Input& input);

  const Scene& scene() const { return rt_.scene_; }
  // Changes whenever a frame draws its picture anew; stays while frames keep the last one.
  uint64_t picture() const { return picture_; }
  long frame_count() const { return rt_.frame_; }  // frames run so far

 private:
  std::unique_ptr<RandomSource> random_;
  MovieRuntime rt_;
  std::unique_ptr<Movie> movie_;
  uint64_t picture_ = 0;
};

}  // namespace quelt::movie
