#pragma once
// quelt-headless's recordings: what a run was given (its seed, runtime version and script, which
// is all the input the game gets) and a checksum of the scene after every frame. Replaying one
// runs the same input and checks every frame against it, so a change that alters what the game
// does shows at the first frame it alters.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless.h"
#include "platform/movie/scene.h"

namespace quelt::host {

struct FrameMark {
  long frame = 0;
  uint64_t checksum = 0;
  bool operator==(const FrameMark&) const = default;
};

struct Recording {
  uint64_t seed = 1;
  std::string runtime_version;  // empty: the program's own
  std::string script;
  std::vector<FrameMark> frames;
};

// What the scene shows, down to every sprite's place and every text: FNV-1a over its dump.
uint64_t scene_checksum(const movie::Scene& scene);

std::string format_recording(const Recording& r);
// The recording in `text`, or nothing with `error` saying what is wrong.
std::optional<Recording> parse_recording(std::string_view text, std::string& error);

// Runs `script` as run_headless does and makes its recording the whole of `path` (written beside
// it and renamed over it, through a symbolic link). A run that fails leaves whatever `path` held
// as it was. The run's exit status, or 1 when the recording is not written (said on `err`).
int record_headless(std::string_view script, const HeadlessOptions& options, const std::string& path, std::ostream& out,
                    std::ostream& err);
// Runs the recording's input, on the store of `options`, and compares every frame with it: the
// run's output, then an "error" line and status 1 at the first frame that differs or when the
// frames run short or long.
int replay_headless(const Recording& r, HeadlessOptions options, std::ostream& out);

}  // namespace quelt::host
