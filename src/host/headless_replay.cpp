/*
 * Turns a headless run into text and back, and checks a later run against it. Recording and
 * replaying both go through run_headless with their own on_frame hook: one gathers a mark per
 * frame, the other compares each mark with the next one stored. The text form is read in a fixed
 * order: magic line, seed, optional runtime version, counted script, frame marks.
 */
#include "host/headless_replay.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "host/scene_dump.h"
#include "host/trace_line.h"
#include "platform/files/whole_file.h"

namespace quelt::host {

namespace {

constexpr std::string_view kMagic = "quelt-replay 1";

// The views point into `text`, which must outlive them. A final newline adds no empty line, but
// blank lines inside are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

template <typename T>
bool number(std::string_view s, T& v, int base = 10) {
  // from_chars stops quietly at the first character it can't use, so the whole of `s` must be
  // consumed: "12x" is refused, as is a value too large for T.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// "WORD VALUE": the value, or nothing when the line does not start with the word.
std::optional<std::string_view> after(std::string_view line, std::string_view word) {
  if (!line.starts_with(word) || line.size() <= word.size() || line[word.size()] != ' ') return std::nullopt;
  return line.substr(word.size() + 1);
}

}  // namespace

uint64_t scene_checksum(const movie::Scene& scene) {
  std::ostringstream dump;
  // The frame number passed is always 0, so the checksum depends on the scene alone; FrameMark
  // carries the real number beside it.
  dump_scene(scene, 0, dump);
  uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : dump.str()) {
    // Without the cast, a signed char from UTF-8 text, such as 0xD0, would be sign-extended and
    // flip the upper bits of the hash too.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string format_recording(const Recording& r) {
  const std::vector<std::string_view> script = split_lines(r.script);
  std::string out = std::string(kMagic) + "\nseed " + std::to_string(r.seed) + "\n";
  if (!r.runtime_version.empty()) out += "runtime-version " + r.runtime_version + "\n";
  out += "script " + std::to_string(script.size()) + "\n";
  for (std::string_view l : script) out += std::string(l) + "\n";
  for (const FrameMark& f : r.frames) {
    // The longest line fits: 6 characters of "frame ", 20 for a 64-bit long, a space, 16 hex
    // digits, a newline and the terminator make 45.
    char buf[48];
    std::snprintf(buf, sizeof buf, "frame %ld %016llx\n", f.frame, static_cast<unsigned long long>(f.checksum));
    out += buf;
  }
  return out;
}

std::optional<Recording> parse_recording(std::string_view text, std::string& error) {
  const std::vector<std::string_view> lines = split_lines(text);
  const auto fail = [&](size_t line, const std::string& why) {
    error = "line " + std::to_string(line + 1) + ": " + why;
    return std::nullopt;
  };
  if (lines.empty() || lines[0] != kMagic) return fail(0, "not a quelt-headless recording");
  Recording r;
  size_t k = 1;
  if (k >= lines.size() || !after(lines[k], "seed") || !number(*after(lines[k], "seed"), r.seed))
    return fail(k, "a seed is expected");
  ++k;
  if (k < lines.size() && after(lines[k], "runtime-version")) r.runtime_version = *after(lines[k++], "runtime-version");
  size_t count = 0;
  // The first test also keeps the subtraction from wrapping below zero. With 5 lines and this one
  // at k = 2, a count above 2 is refused.
  if (k >= lines.size() || !after(lines[k], "script") || !number(*after(lines[k], "script"), count) ||
      count > lines.size() - k - 1)
    return fail(k, "the script's line count is expected");
  ++k;
  // Script lines are taken by count and not by content, so one that looks like a frame mark stays
  // part of the script.
  for (size_t end = k + count; k < end; ++k) r.script += std::string(lines[k]) + "\n";
  for (; k < lines.size(); ++k) {
    const std::optional<std::string_view> mark = after(lines[k], "frame");
    const size_t space = mark ? mark->find(' ') : std::string_view::npos;
    FrameMark f;
    if (space == std::string_view::npos || !number(mark->substr(0, space), f.frame) ||
        !number(mark->substr(space + 1), f.checksum, 16))
      return fail(k, "\"frame NUMBER CHECKSUM\" is expected");
    r.frames.push_back(f);
  }
  return r;
}

int record_headless(std::string_view script, const HeadlessOptions& options, const std::string& path, std::ostream& out,
                    std::ostream& err) {
  Recording r{options.seed, options.runtime_version, std::string(script), {}};
  HeadlessOptions recording = options;
  recording.on_frame = [&r](long frame, uint64_t checksum) { r.frames.push_back({frame, checksum}); };
  const int status = run_headless(script, recording, out);
  if (status != 0) {
    err << "quelt-headless: the run failed; the recording " << path << " is left as it was\n";
    return status;
  }
  try {
    files::write_whole(path, format_recording(r));
  } catch (const files::FileError& e) {
    err << "quelt-headless: --record: " << e.what() << "; no recording is kept\n";
    return 1;
  }
  return 0;
}

int replay_headless(const Recording& r, HeadlessOptions options, std::ostream& out) {
  options.seed = r.seed;
  options.runtime_version = r.runtime_version;
  size_t next = 0;
  std::optional<std::string> differs;
  options.on_frame = [&](long frame, uint64_t checksum) {
    // Only the first difference is kept, since later frames would mostly repeat its effect.
    if (differs) return;
    if (next >= r.frames.size()) differs = "frame " + std::to_string(frame) + " runs past the recording";
    else if (r.frames[next] != FrameMark{frame, checksum})
      differs = "frame " + std::to_string(frame) + " differs from the recording";
    ++next;
  };
  const int status = run_headless(r.script, options, out);
  if (!differs && next < r.frames.size())
    differs =
        "the run ended at frame " + std::to_string(next) + " of the recording's " + std::to_string(r.frames.size());
  if (!differs) return status;
  write_line(out, {"error", "0", "replay: " + *differs});
  return 1;
}

}  // namespace quelt::host
